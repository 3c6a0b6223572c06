#pragma once
// A window of the program (a form of the platform): a top-level widget named as the program names
// the window ("multim", "exo", "Machine", ...), handed the Services when it is made, with the
// platform's window events. Activation is the program's own: Form_Activate runs when the window
// is shown modally and again each time a window it showed modally closes (modal.h), never on
// the platform's activation events. Unloading hides the window, which ends its modal display,
// and forgets it; its instance (FormInstance) makes it anew on the next use.
#include "platform/forms/scripted_control.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>

namespace zorv {

class Form : public QWidget, public ScriptedControl {
    Q_OBJECT
public:
    // The ways a window is unloaded, as QueryUnload receives them.
    static constexpr int kClosedByUser = 0; // its close box, its system menu
    static constexpr int kUnloadedByCode = 1;

    Form(Services services, const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    virtual void Form_Activate() {}
    // A non-zero `cancel` keeps the window loaded.
    virtual void Form_QueryUnload(std::int16_t& cancel, int mode) {}
    virtual void Form_Unload(std::int16_t& cancel) {}

    // The platform's Unload: QueryUnload, then Unload; unless one cancelled, the window is
    // hidden and unloaded (the signal `unloaded` tells its instance). False when cancelled.
    bool unload(int mode = kUnloadedByCode);
    bool isUnloaded() const { return unloaded_; }

    const Services& services() const { return services_; }

    // A field of the window object a script may read (`var Machine.Expression`); none by
    // default.
    virtual std::optional<PropertyValue> field(const QString& name) const { return {}; }

    // ScriptedControl: Caption, Visible, Left, Top, Width, Height (twips, frame included),
    // WindowState (0 normal, 1 minimised, 2 maximised), Point(X, Y) (the colour of the
    // pixel X, Y of the window's inner area as shown), and those of every control.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

    Services services_;

private:
    bool unloaded_ = false;
};

// The one instance of a window, made on first use and made anew after it was unloaded.
template <class F> class FormInstance {
public:
    FormInstance() = default;
    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;
    ~FormInstance() { delete form_.data(); }

    // The window, made with these arguments when it is not loaded.
    template <class... A> F& load(A&&... args) {
        if (!loaded()) {
            form_ = new F(std::forward<A>(args)...);
            QObject::connect(form_.data(), &Form::unloaded, form_.data(), &QObject::deleteLater);
        }
        return *form_;
    }
    bool loaded() const { return form_ && !form_->isUnloaded(); }
    F* get() const { return loaded() ? form_.data() : nullptr; }

private:
    QPointer<F> form_;
};

} // namespace zorv
