#pragma once
// The test window `exo`: one self-test of tcqz.mdb, a title band, a question bar with one band
// per question, and one question at a time drawn in the question box by the page renderer, with
// the answer controls its markup asks for. The test state lives on in the globals across the
// window's showings; the window itself is made anew at each one.
#include "platform/data/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/markup_box.h"
#include "renderer/answer_controls.h"
#include "renderer/render_state.h"

#include <array>
#include <memory>

namespace zorv {

class CheckBox;
class Image;
class Label;
class OptionButton;
class PictureBox;
class PixelPictureBox;
class TextBox;
class WindowOpener;

class Exo : public Form, public MarkupForm, public AnswerControls {
    Q_OBJECT
public:
    // `mainWindow`: the window whose place the test window takes on a wide screen. The load
    // handler runs from here: the window is loaded when it is made.
    Exo(Services services, WindowOpener& opener, QWidget& mainWindow);
    ~Exo() override;

    void Form_Load();
    void Form_Activate() override;

    // Question display (exo_question.cpp).
    void tritexte();
    void majquest();
    void misanet();
    void dejarepondu();

    // Answers and score (exo_answers.cpp).
    void command5_Click();
    void Label3_Click() { command5_Click(); }
    void castexte(bool& right);
    void affsmile();
    void prochainval();
    void command6_Click();

    // Navigation and the ways out (exo_leave.cpp).
    void Command3_MouseUp(double x, double y);
    void command4_MouseUp(double x, double y);
    void Image2_Click();
    void Labelien_Click();
    void Image1_Click() { Labelien_Click(); }
    void Icovideo_Click();
    void Command7_Click();

    // Look (exo_look.cpp).
    void tito_Paint();
    void Picture1_Paint();
    void Picture1_MouseUp(double x, double y);
    void Labelien_MouseMove();
    void clearLinkEmphasis(); // the window, frame1, Picture1 and Picture2 mouse moves

    // MarkupForm: the markup of the current question.
    MarkupBox& code() override { return code_; }

    // AnswerControls: the controls the quiz tags of a question place.
    int count(AnswerControl which) const override;
    bool isVisible(AnswerControl which, int index) const override;
    void place(AnswerControl which, int index, double left, double top) override;
    double width(AnswerControl which, int index) const override;
    void setCourseLink(const SurfaceFont& font, Colour colour, const QString& caption,
                       const QString& page) override;
    void setVideoIcon(const QString& tooltip, const QString& page) override;

    // Controls, named as the window's layout names them.
    PictureBox* tito = nullptr;
    Image* Image2 = nullptr;
    Image* Command7 = nullptr;
    Label* command6 = nullptr;
    Label* Label5 = nullptr;
    PixelPictureBox* Picture1 = nullptr;
    Image* Image4 = nullptr;
    PixelPictureBox* frame1 = nullptr;
    PictureBox* Picture2 = nullptr;
    std::array<OptionButton*, 5> Option1{};
    std::array<CheckBox*, 5> Check1{};
    TextBox* Text1 = nullptr;
    Label* Labelien = nullptr;
    Image* Image1 = nullptr;
    Image* Icovideo = nullptr;
    Image* Image3 = nullptr;
    Image* Image5 = nullptr;
    Label* Label2 = nullptr;
    Label* noa = nullptr;
    Image* command3 = nullptr;
    Image* command4 = nullptr;
    Image* command5 = nullptr;
    Label* Label3 = nullptr;
    DataControl Data1;
    DataControl Data2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createTitleBand();
    void createQuestionArea();
    void connectControls();
    void placeDocked();
    // The arrows act on a release inside their own rectangle, bounds included.
    bool insideArrow(const Image& arrow, double x, double y) const;
    // Leaves the test for the page named by a control's tag, keeping the test state.
    void leaveFor(const QString& tag);
    // The widget of an answer control; a missing element fails the step.
    QWidget* answerWidget(AnswerControl which, int index) const;
    QWidget& answerElement(AnswerControl which, int index) const;

    WindowOpener& opener_;
    QWidget& mainWindow_;
    MarkupBox code_;
    int bindId_ = -1;
    // The question on screen has its row in Contenu.
    bool rowFound_ = false;
};

} // namespace zorv
