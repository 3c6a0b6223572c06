#pragma once
// The search window `coordon`: the pupil types one or more words; the course table is searched
// through the window's own data control, and the titles of the pages found are listed in
// alphabetical order. Choosing a title puts its page number in PageChoisie and closes the
// window; the main window then shows that page. The opener runs Form_Load right after making
// the window, before showing it.
#include "page_search.h"
#include "platform/data/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/markup_box.h"

namespace zorv {

class CheckBox;
class CommandButton;
class Frame;
class Image;
class Label;
class ListBox;
class Multim;
class ProgressBar;
class TextBox;

class Coordon : public Form {
    Q_OBJECT
public:
    // A window over the course that `main`'s data control reads.
    Coordon(Services services, Multim& main, QWidget* parent = nullptr);
    ~Coordon() override;

    void Form_Load();
    void Command2_Click(); // "Rechercher", also Enter in the query box
    void Text1_KeyPress(int ascii);
    void List2_DblClick(); // choosing, also Enter in the list
    void List2_KeyPress(int ascii);
    void Command3_Click(); // "Afficher"
    void Command1_Click(); // "Annuler"

    MarkupBox& code() { return code_; }

    // Controls, named as the window's layout names them.
    Image* Image1 = nullptr;
    Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    CheckBox* Checkmots = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    Label* Label2 = nullptr;
    ProgressBar* Pbar1 = nullptr;
    ListBox* List2 = nullptr;
    CommandButton* Command3 = nullptr;
    Frame* Framebase = nullptr;
    CheckBox* Checkmot = nullptr;
    TextBox* Textitre = nullptr;
    TextBox* TextID = nullptr;
    DataControl Data1;

protected:
    void paintEvent(QPaintEvent* event) override; // Form_Paint
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void bindFields();
    // The window's height, frame included, in twips; set again once the window is shown and
    // its frame is known.
    void setHeightTwips(int twips);

    Multim& main_;
    MarkupBox code_;
    int heightTwips_ = 0;
};

} // namespace zorv
