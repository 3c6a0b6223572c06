// Loading the test window, going to a question and drawing it with its answer controls, and
// showing an answered question with its correction.
#include "exo.h"

#include "answers.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "question_bar.h"
#include "question_host.h"
#include "renderer/render.h"
#include "test_database.h"

namespace zorv {

void Exo::Form_Load() {
    TestState& g = testState();
    misanet();
    // On a wide screen the test takes the main window's place; else it fills the screen.
    const Screen& screen = services_.screen;
    const float widthPixels =
        static_cast<float>(screen.width()) / static_cast<float>(screen.twipsPerPixelX());
    if (widthPixels > 850.0f) {
        setWindowState(Qt::WindowNoState);
        setGeometry(mainWindow_.geometry());
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    const std::string path = testDatabasePath(services_.programFolder);
    Data1.setDatabaseName(path);
    Data1.setRecordSource("DESCRIPTION");
    Data1.refresh();
    letEventsRun();
    QString title = Label2->caption();
    readDescription(Data1, g.NumTest, title, g.NbQuestions);
    Label2->setCaption(title);
    if (g.QuestionCourante == 0) g.QuestionCourante = 1;
    if (g.QuestionCourante > g.NbQuestions) g.QuestionCourante = 1;
    Data2.setDatabaseName(path);
    Data2.setRecordSource("Contenu");
    Data2.refresh();
    letEventsRun();
}

void Exo::Form_Activate() {
    tritexte();
}

void Exo::tritexte() {
    TestState& g = testState();
    step([&] {
        Image4->move(static_cast<int>((Picture1->width() - Image4->QWidget::width()) / 2),
                     Image4->y());
    });
    command3->setVisible(g.QuestionCourante != 1);
    command4->setVisible(g.QuestionCourante != g.NbQuestions);
    noa->setCaption(questionCaption(g.QuestionCourante, g.NbQuestions));
    if (const auto top = markerTop(Picture1->height(), g.NbQuestions, g.QuestionCourante,
                                   Image4->QWidget::height()))
        Image4->move(Image4->x(), static_cast<int>(std::lround(*top)));
    rowFound_ = findQuestion(Data2, questionReference(g.NumTest, g.QuestionCourante));
    majquest();
}

void Exo::majquest() {
    TestState& g = testState();
    EtatRendu& e = renderState();
    e.FormeSource = this;
    e.SurfaceDessin = Picture2;
    step([&] { Picture2->cls(); });
    e.FinPage = 0;
    misanet();
    step([&] { Picture2->setHeight(4575); });
    // A question without its row draws nothing and cannot be answered.
    if (!rowFound_) {
        command5->hide();
        Label3->hide();
        return;
    }
    std::int16_t state = 0;
    step([&] { state = g.stateOf(g.QuestionCourante); });
    if (state == -1) {
        // The question followed directly by its correction.
        step([&] { code_.setText(QString::fromStdString(Data2.field("SiFaux"))); });
        code_.setSelStart(0);
        step([&] { code_.insertAtSelection(QString::fromStdString(Data2.field("Question"))); });
    }
    {
        QuestionHost host(*this, *Picture2);
        RendreCode();
    }
    if (state == 0) {
        command5->show();
        Label3->show();
    } else {
        command5->hide();
        Label3->hide();
        dejarepondu();
    }
}

void Exo::misanet() {
    Labelien->setCaption(QString());
    Labelien->hide();
    Icovideo->hide();
    for (OptionButton* o : Option1) {
        o->hide();
        o->setValue(false);
        o->setEnabled(true);
        o->setBackColor(0xFFFFFF);
    }
    for (CheckBox* c : Check1) {
        c->hide();
        c->setValue(0);
        c->setEnabled(true);
        QPalette p = c->palette();
        p.setColor(QPalette::Window, Qt::white);
        c->setPalette(p);
    }
    Image1->hide();
    Text1->hide();
    Text1->setEnabled(true);
    Text1->setText(QString());
    Picture2->setBorderStyle(0);
    Picture2->setBackColor(0xFFFFFF);
    frame1->setBorderStyle(0);
    frame1->setBackColor(0xFFFFFF);
}

namespace {

// Character i (from 1) of a text, empty past its end.
QString character(const QString& s, int i) {
    return s.mid(i - 1, 1);
}

} // namespace

void Exo::dejarepondu() {
    TestState& g = testState();
    QString s, r;
    double t = 0;
    step([&] { s = QString::fromStdString(Data2.field("solution")); });
    step([&] { t = leadingNumber(Data2.field("type")); });
    step([&] { r = g.answerOf(g.QuestionCourante); });
    // The mark of choice i at the box's left margin, level with the control.
    auto mark = [&](QWidget& choice, int i) {
        step([&] {
            const double y = roundHalfEven(choice.y() * 15.0 - 15);
            const Image& picture = character(s, i + 1) == QLatin1String("0") ? *Image5 : *Image3;
            Picture2->paintPicture(picture.picture().toImage(), picture.objectName(), 60, y);
        });
    };
    if (t == 1) {
        for (int i = 0; i < 5; ++i) {
            Check1[i]->setEnabled(false);
            if (!visibleFlag(*Check1[i])) continue;
            mark(*Check1[i], i);
            Check1[i]->setValue(character(r, i + 1) == QLatin1String("1"));
        }
    } else if (t == 2) {
        for (int i = 0; i < 5; ++i) {
            Option1[i]->setEnabled(false);
            if (!visibleFlag(*Option1[i])) continue;
            mark(*Option1[i], i);
            Option1[i]->setValue(character(r, i + 1) == QLatin1String("1"));
        }
    } else if (t == 3) {
        Text1->setEnabled(false);
        Text1->setText(r);
    }
}

} // namespace zorv
