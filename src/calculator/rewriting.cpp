#include "rewriting.h"

#include "common/numbers.h"
#include "common/resume.h"

#include <algorithm>

namespace zorv {

namespace {

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

// "SQR", "SIN", "COS", "LOG", "TAN", "ISI", "EXP", "ITA", "ICO", "LON".
bool isFunctionCode(int a, int b, int c) {
    switch (a) {
    case 'S':
        return (b == 'Q' && c == 'R') || (b == 'I' && c == 'N');
    case 'C':
        return b == 'O' && c == 'S';
    case 'L':
        return b == 'O' && (c == 'G' || c == 'N');
    case 'T':
        return b == 'A' && c == 'N';
    case 'I':
        return (b == 'S' && c == 'I') || (b == 'T' && c == 'A') || (b == 'C' && c == 'O');
    case 'E':
        return b == 'X' && c == 'P';
    default:
        return false;
    }
}

// Characters at which some normalising rule may apply; at any other the scan only moves on.
bool mayRewrite(int c) {
    switch (c) {
    case 'S':
    case 'C':
    case 'L':
    case 'T':
    case 'I':
    case 'E':
    case '^':
    case '*':
    case '/':
    case '+':
    case '-':
        return true;
    default:
        return false;
    }
}

void upperCaseWithoutBlanks(std::string& text) {
    std::size_t w = 0;
    for (char c : text) {
        if (c == ' ') continue;
        text[w++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    text.resize(w);
}

// "--" -> "+", "+-" -> "-", "-+" -> "-", "++" -> "+", tried in that order at each position,
// each on what the previous one left ('---' -> "-", '--+' -> "+"). Rewrites in place: a
// fold only ever shortens the text at the current position. True when anything folded.
bool foldSigns(std::string& text) {
    const std::size_t n = text.size();
    std::size_t w = 0;
    std::size_t r = 0;
    bool changed = false;
    while (r < n) {
        char c = text[r++];
        if (!isSign(c)) {
            text[w++] = c;
            continue;
        }
        // Each fold joins the sign at p with the next one: "--"/"++" give "+", the others "-".
        for (int test = 0; test < 4 && r < n; ++test) {
            static constexpr char firsts[] = {'-', '+', '-', '+'};
            static constexpr char seconds[] = {'-', '-', '+', '+'};
            static constexpr char results[] = {'+', '-', '-', '+'};
            if (c == firsts[test] && text[r] == seconds[test]) {
                c = results[test];
                ++r;
                changed = true;
            }
        }
        text[w++] = c;
    }
    text.resize(w);
    return changed;
}

// '(5)', '(-2.5)', '(.5)' lose their parentheses; '()', '(2+3)', '(5E3)' keep theirs. A "("
// whose look runs off the end of the text fails. True when anything was unwrapped.
bool unwrapNumbers(std::string& text) {
    const std::size_t n = text.size();
    std::size_t w = 0;
    std::size_t r = 0;
    bool changed = false;
    while (r < n) {
        if (text[r] == '(') {
            std::size_t k = 1;
            for (;; ++k) {
                if (r + k >= n) {
                    text.erase(w, r - w); // the text as far as the rewriting got
                    throw StepError("parenthesis at the end of the text");
                }
                const char c = text[r + k];
                if (!(isDigit(c) || c == '.' || (k == 1 && isSign(c)))) break;
            }
            if (text[r + k] == ')' && k >= 2) {
                for (std::size_t i = 1; i < k; ++i)
                    text[w++] = text[r + i];
                r += k + 1;
                changed = true;
                continue;
            }
        }
        text[w++] = text[r++];
    }
    text.resize(w);
    return changed;
}

// The normaliser's text at its scan position p: what lies before p is final (no rule
// changes a position once the scan has passed it), and from p on a few rewritten
// characters (pending) stand in front of the rest of the input.
class Cursor {
public:
    explicit Cursor(std::string_view input) : input_(input) { done_.reserve(input.size() * 3); }

    bool atEnd() const { return pending_.empty() && next_ >= input_.size(); }
    // The character at p + k; -1 past the end.
    int at(std::size_t k) const {
        if (k < pending_.size()) return static_cast<unsigned char>(pending_[k]);
        k += next_ - pending_.size();
        return k < input_.size() ? static_cast<unsigned char>(input_[k]) : -1;
    }
    // The character at p - 1; -1 at the start.
    int before() const { return done_.empty() ? -1 : static_cast<unsigned char>(done_.back()); }
    bool startsWith(std::string_view s) const {
        for (std::size_t k = 0; k < s.size(); ++k)
            if (at(k) != static_cast<unsigned char>(s[k])) return false;
        return true;
    }
    bool functionCodeHere() const { return isFunctionCode(at(0), at(1), at(2)); }
    // Removes up to n characters from p on.
    void drop(std::size_t n) {
        const std::size_t fromPending = std::min(n, pending_.size());
        pending_.erase(0, fromPending);
        next_ = std::min(input_.size(), next_ + (n - fromPending));
    }
    // Inserts s at p + k (at the end when the text is shorter).
    void insertAt(std::size_t k, std::string_view s) {
        while (pending_.size() < k && next_ < input_.size())
            pending_.push_back(input_[next_++]);
        pending_.insert(std::min(k, pending_.size()), s);
    }
    // Fast forms of the commonest rewrites, taken only while nothing is pending; each gives
    // exactly the text and the scan position of the general rules.
    bool pendingEmpty() const { return pending_.empty(); }
    // A spaced operator: the scan moves past it and its trailing blank.
    void emitSpaced(char op) {
        const char spaced[] = {' ', op, ' '};
        done_.append(spaced, 3);
        ++next_;
    }
    // A function code and its blank (no rule fires inside them).
    void emitCode() {
        done_.append(input_.substr(next_, 3));
        done_ += ' ';
        next_ += 3;
    }
    // Copies the characters from p up to the next one a rule may touch; returns how many
    // (at least one).
    std::size_t copyPlainRun() {
        if (!pending_.empty()) {
            advance();
            return 1;
        }
        std::size_t end = next_ + 1;
        while (end < input_.size() && !mayRewrite(static_cast<unsigned char>(input_[end])))
            ++end;
        done_.append(input_.substr(next_, end - next_));
        const std::size_t copied = end - next_;
        next_ = end;
        return copied;
    }
    void advance() {
        if (!pending_.empty()) {
            done_.push_back(pending_.front());
            pending_.erase(0, 1);
        } else if (next_ < input_.size()) {
            done_.push_back(input_[next_++]);
        }
    }
    std::string text() && {
        done_ += pending_;
        done_.append(input_.substr(std::min(next_, input_.size())));
        return std::move(done_);
    }

private:
    std::string_view input_;
    std::size_t next_ = 0;
    std::string pending_;
    std::string done_;
};

// Replaces the operator at p by blank, operator, blank and moves p onto the operator.
void spaceOperator(Cursor& c, int& p) {
    const char spaced[] = {' ', static_cast<char>(c.at(0)), ' '};
    c.drop(1);
    c.insertAt(0, std::string_view(spaced, 3));
    c.advance();
    ++p;
}

} // namespace

bool functionCodeAt(std::string_view text, std::size_t i) {
    return i + 3 <= text.size() && isFunctionCode(text[i], text[i + 1], text[i + 2]);
}

void SimplifierExpression(std::string& expression) {
    upperCaseWithoutBlanks(expression);
    // Passes until one leaves the text as it found it.
    for (bool changed = true; changed;) {
        changed = foldSigns(expression);
        if (!expression.empty() && expression[0] == '+') {
            expression.erase(0, 1);
            changed = true;
        }
        if (unwrapNumbers(expression)) changed = true;
    }
    NormaliserExpression(expression);
}

void NormaliserExpression(std::string& expression) {
    upperCaseWithoutBlanks(expression);
    if (!expression.empty() && expression[0] == '+') expression.erase(0, 1);
    expression = " " + expression + " ";
    // Positions are 16-bit: the scan bound itself must fit.
    const int bound =
        mulInt16(3, static_cast<std::int32_t>(std::min<std::size_t>(expression.size(), 1u << 20)));
    const std::string input = std::move(expression);
    Cursor c(input);
    for (int p = 1; p <= bound && !c.atEnd(); ++p) {
        const int here = c.at(0);
        if (!mayRewrite(here)) {
            // Characters no rule touches are copied as a run; the scan bound needs no check
            // inside it, as the scan leaves the text after the bound as it stands.
            p += static_cast<int>(c.copyPlainRun()) - 1;
            continue;
        }
        if (c.pendingEmpty()) {
            const int b = c.before();
            if (here == '^' || here == '*' || here == '/' ||
                (here == '+' && b != 'D' && b != 'E') ||
                (here == '-' && b != 'D' && b != 'E' && b != '(' && b != ' ')) {
                c.emitSpaced(static_cast<char>(here));
                p += 2;
                continue;
            }
            if (c.functionCodeHere()) {
                c.emitCode();
                p += 3;
                continue;
            }
        }
        if (c.startsWith("LN")) {
            c.drop(2);
            c.insertAt(0, "LON");
        }
        if (c.functionCodeHere()) c.insertAt(3, " ");
        if (c.startsWith("INV")) {
            // 'INVSIN' -> 'ISI ': keep the I, drop NV, keep two letters, drop the third.
            std::string kept = "I";
            for (std::size_t k = 3; k < 5; ++k)
                if (c.at(k) >= 0) kept.push_back(static_cast<char>(c.at(k)));
            kept.push_back(' ');
            c.drop(6);
            c.insertAt(0, kept);
        }
        // "^", "*" and "/" are always spaced; "+" unless it follows an exponent letter; "-"
        // unless it follows an exponent letter, "(" or a blank (then it is a sign and stays
        // glued to what follows).
        for (char op : {'^', '*', '/'})
            if (c.at(0) == op) spaceOperator(c, p);
        if (c.at(0) == '+' && c.before() != 'D' && c.before() != 'E') spaceOperator(c, p);
        if (c.at(0) == '-' && c.before() != 'D' && c.before() != 'E' && c.before() != '(' &&
            c.before() != ' ')
            spaceOperator(c, p);
        c.advance();
    }
    expression = std::move(c).text();
}

void VerifierSyntaxe(std::string_view expression, std::int16_t& codeErreur) {
    std::size_t opening = 0;
    std::size_t closing = 0;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        char c = expression[i];
        if (c == '(') ++opening;
        if (c == ')') ++closing;
        if ((c == '*' || c == '/' || c == '^') && i + 2 < expression.size() &&
            expression[i + 2] == ' ')
            codeErreur = 3;
    }
    if (opening != closing) codeErreur = 2;
}

void CompterElements(std::string_view expression, Counts& counts) {
    counts = Counts{};
    for (std::size_t i = 0; i < expression.size(); ++i) {
        if (expression[i] == '(') ++counts.NbParentheses;
        if (expression[i] == ' ' && i + 2 < expression.size() && expression[i + 2] == ' ') {
            char op = expression[i + 1];
            if (op == '+' || op == '-' || op == '*' || op == '/' || op == '^')
                ++counts.NbOperateurs;
        }
        if (functionCodeAt(expression, i)) ++counts.NbFonctions;
    }
}

std::string trimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace zorv
