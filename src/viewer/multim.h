#pragma once
// The main window `multim`: the course pages with their title strip, text frame, illustration
// box and bottom strip, the button bar, the link-control pools the renderer claims, and the
// hidden frame of controls bound to the current course record. The window is the renderer's
// host from its making to its end.
#include "common/window_opener.h"
#include "disc_search.h"
#include "flags.h"
#include "history.h"
#include "platform/data/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/markup_box.h"
#include "platform/services.h"
#include "position_table.h"
#include "renderer/floating_menus.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace zorv {

class CheckBox;
class Fermeur;
class PictureLink;
class TextLink;
class CommandButton;
class Frame;
class Image;
class Label;
class PictureBox;
class ScrollBar;
class TextBox;
class VideoPanel;

inline const QString kWindowTitle = QStringLiteral("Vastelune - BRUNAX");

class Multim : public Form, public RenderHost, public MarkupForm {
    Q_OBJECT
public:
    // The windows of the other subsystems open through `opener`.
    Multim(Services services, WindowOpener& opener, QWidget* parent = nullptr);
    ~Multim() override;

    // Start-up (startup.cpp). Form_Load is the whole start-up; a refused start ends the
    // program through the services with a non-zero status.
    void Form_Load();
    void InitialiserLogiciel();
    void IndexerPages();
    // Starts reading the course table of that program folder at once, before the window
    // system is up, so that the two get ready together; the start-up then takes that reading
    // (or reads afresh when the file has changed since).
    static void startReadingCourse(const QString& programFolder);
    void Form_Activate() override;

    // Dispatch (follow_link.cpp). Both may rewrite their argument as their callers expect.
    void SuivreLien(QString& code);
    void AllerIndex(std::int32_t& index);
    // The simulation programs of "EXE" codes (module number kept in NumModule) (modules.cpp).
    void LancerModule(std::int16_t& code);

    // Shut-down and the update button (shutdown.cpp).
    void Command14_Click();
    void Form_QueryUnload(std::int16_t& cancel, int mode) override;
    void Command8_Click();

    // Page display (page_display.cpp).
    void AfficherPage();
    void VScroll1_Change();

    // Window bands (bands.cpp).
    void DessinerFond(std::int16_t& scheme);

    // Buttons and geometry (buttons.cpp, geometry.cpp).
    void Command2_Click();
    void command5_Click();
    void command6_Click();
    void Command12_Click();
    void Command13_Click();
    void Command10_Click();
    void Command3_Click(); // the calculator
    void btexo_Click();
    void Label16_Click();
    void Form_Resize();

    // Keyword search (search_button.cpp): the search window, then the page chosen there.
    void command4_Click();
    // Printing the range of the page on screen (print_pages.cpp).
    void CommandIMPRIME_Click();
    void ImprimerPages();

    // Link controls (links.cpp): clicks, the floating menu, the hover emphasis.
    void Labelien_Click(int index);
    void Imagelien_Click(int index);
    void Labelien_MouseMove(int index);
    // Clears the emphasis of every text link but element `index` (1000: of all).
    void EffacerSurvol(std::int16_t& index);

    // History and chapter arrows (history.cpp).
    void avant_Click();
    void apres_Click();
    void avantcours_Click();
    void suite_Click();

    // MarkupForm: the markup of the current record.
    MarkupBox& code() override { return code_; }

    // RenderHost.
    void setPointer(int pointer) override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    InterfaceSurface* printerSurface() override;
    void drawBands(std::int16_t scheme) override { DessinerFond(scheme); }
    int linkCount(LinkPool pool) const override;
    LinkControl* link(LinkPool pool, int index) override;
    bool takesLinks(const InterfaceSurface& surface) const override;
    QString floatingMenu(int button, int item, int field) const override;
    void setFloatingMenu(int button, int item, int field, const QString& text) override;
    void setWindowCaption(const QString& caption) override;
    void showVideoPanel() override;
    QImage listImage(int list, int number) const override;
    InterfaceSurface* box(Box which) override;
    void surfaceChosen(InterfaceSurface&) override {}
    void findDataFile(QString& name) override { ChercherFichierDonnees(name); }
    bool loadImagaff(const QString& path) override;
    double imagaffWidth() const override;
    double imagaffHeight() const override;
    // The answer controls are the test window's: none of the main window's boxes holds them.
    AnswerControls* answerControls(const InterfaceSurface&) override { return nullptr; }

    // The page's video (video_panel.h): its panel, controls and handlers.
    VideoPanel& video() { return *video_; }
    // Closes the page's video (the media control's "Close"): the page display and shut-down.
    void closeVideo();

    // Locating pictures and videos on the course disc (data_files.cpp).
    void ChercherFichierDonnees(QString& name);
    void ChercherFichierVideo(QString& name);

    int mousePointer() const { return pointer_; }
    WindowOpener& opener() const { return opener_; }

    // Controls, named as the window's layout names them.
    CommandButton* Command2 = nullptr;
    CommandButton* command5 = nullptr;
    CommandButton* command6 = nullptr;
    CommandButton* command4 = nullptr;
    CommandButton* avant = nullptr;
    CommandButton* apres = nullptr;
    CommandButton* CommandIMPRIME = nullptr;
    CommandButton* Command12 = nullptr;
    CommandButton* Command8 = nullptr;
    CommandButton* Command3 = nullptr;
    CommandButton* Command10 = nullptr;
    CommandButton* Command13 = nullptr;
    CommandButton* Command14 = nullptr;

    PictureBox* titre = nullptr;
    PictureBox* bastitre = nullptr;
    Frame* frameqz = nullptr;
    PictureBox* PictureTEXTE = nullptr;
    ScrollBar* VScroll1 = nullptr;
    PictureBox* PICTUREILLUS = nullptr;
    Frame* label15 = nullptr; // video panel
    Image* btexo = nullptr;
    Label* Label16 = nullptr;
    Image* avantcours = nullptr;
    Image* suite = nullptr;
    Label* Labelvastelune = nullptr;
    std::array<Label*, 30> Labelien{};
    std::array<Image*, 18> Imagelien{};

    Frame* Framebase = nullptr;
    TextBox* Textitre = nullptr;
    TextBox* TextID = nullptr;
    TextBox* TextIndex = nullptr;
    TextBox* debimp = nullptr;
    TextBox* finimp = nullptr;
    CheckBox* Checkpre = nullptr;
    CheckBox* Checksui = nullptr;
    CheckBox* Checkimp = nullptr;
    CheckBox* Checkmot = nullptr;
    Image* Imagaff = nullptr;
    DataControl Data1;

    // State of the viewer that lives for the whole run.
    PositionTable PosParNumero;
    PositionTable PosParIndex;
    std::int32_t IndexCourant = 0;
    std::int32_t StyleSurvol = 0;
    std::int16_t EtatEcran = 0;
    bool VideoChargee = false;
    QString DossierVideo;
    // The drive table and the beep of the file locators (the services' by default).
    DiskAccess disk;
    PageHistory history;
    // Floating-menu table filled by the renderer; emptied before every page.
    FloatingMenuTable MenusFlottants;
    TaskTable TachesModules{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectLinks();
    void createButtonBar();
    void connectTestReturn();
    // "Retrouver le test" shown or hidden: its picture and its label together.
    void showTestReturn(bool shown);
    void createBase();
    void bindFields();
    void placeBands();
    // The title strip, the text box and the illustration box back at their layout places.
    void placePageBoxes();
    void recordHistory();
    void followCopy(const QString& tag);
    void connectSearchAndPrint();
    // The screen's width in pixels, as start-up and the geometry measure it.
    double screenWidthPixels() const;
    // Normal state, 800 x 600 pixels frame included, and centred on the screen when asked.
    void keepGeometry(bool centre);
    void frameChanged();

    WindowOpener& opener_;
    FormInstance<Fermeur> fermeur_; // the closing window, shown at shut-down
    MarkupBox code_;
    std::array<std::unique_ptr<TextLink>, 30> textLinks_;
    std::array<std::unique_ptr<PictureLink>, 18> pictureLinks_;
    std::unique_ptr<VideoPanel> video_;
    int pointer_ = 0;
    bool resizing_ = false;
};

} // namespace zorv
