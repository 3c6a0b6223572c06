#pragma once
// The floating-menu table `MenusFlottants` the markup fills: [Imagelien element 0 to 20]
// [item 0 to 9][1 caption, 2 link code] (field 0 unused). The main window keeps one and the
// page tools keep one, so that both answer the renderer by the same rule.
#include <QString>

#include <array>
#include <cstddef>

namespace zorv {

class FloatingMenuTable {
public:
    using Item = std::array<QString, 3>;
    using Button = std::array<Item, 10>;

    // An index outside the table throws StepError.
    const QString& get(int button, int item, int field) const;
    void set(int button, int item, int field, const QString& text);
    void clear();

    Button& operator[](std::size_t button) { return buttons_[button]; }
    const Button& operator[](std::size_t button) const { return buttons_[button]; }
    const Button& at(std::size_t button) const { return buttons_.at(button); }

private:
    std::array<Button, 21> buttons_{};
};

} // namespace zorv
