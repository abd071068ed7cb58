#include "fixture.h"

#include "app/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs `answer` on the next modal box or dialog once it is on view, as the
// user would answer it; gives up after a few seconds.
void whenModalShows(std::function<void(QWidget *)> answer)
{
    auto *poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll->deleteLater();
            poll->stop();
            answer(modal);
        } else if (++*tries > 500) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no modal box or dialog came up";
        }
    });
    poll->start(10);
}

// The texts of a widget's buttons, as the user reads them.
QStringList buttonTexts(QWidget *w)
{
    QStringList texts;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            texts << b->text().remove(QLatin1Char('&'));
    return texts;
}

// ---- Qt's own texts ---------------------------------------------------------------

class QtTexts : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setInformationHandler({});
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        loadQtTexts(QStringLiteral("en"));
        ProgramTest::TearDown();
    }
    QTemporaryDir dir;
};

// With Russian loaded, the save dialog, its question before replacing a file
// and the buttons of a message box speak Russian; the information box keeps
// its one button "OK". Loaded again, a language replaces the one before.
TEST_F(QtTexts, StandardDialogsSpeakTheLanguageLoaded)
{
    ASSERT_TRUE(loadQtTexts(QStringLiteral("ru")));
    ASSERT_TRUE(loadQtTexts(QStringLiteral("ru"))); // again: still one set of texts
    {
        QFile existing(dir.filePath("урок.png"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    QStringList dialogButtons, dialogLabels, questionButtons;
    QString question;
    whenModalShows([&](QWidget *dialog) {
        dialogButtons = buttonTexts(dialog->findChild<QDialogButtonBox *>());
        for (QLabel *l : dialog->findChildren<QLabel *>())
            dialogLabels << l->text().remove(QLatin1Char('&'));
        // The name of a file that is there: the dialog asks before replacing it.
        whenModalShows([&](QWidget *box) {
            question = static_cast<QMessageBox *>(box)->text();
            questionButtons = buttonTexts(box);
            static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
            // Not replaced: the dialog stays, and is then cancelled.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->reject(); });
        });
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("урок"));
        static_cast<QDialog *>(dialog)->accept();
    });
    const SaveFileChoice choice =
        askSaveFileName(&program->form10(), QStringLiteral("Сохранить диаграмму"), dir.filePath("диаграмма.png"),
                        {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")});
    EXPECT_TRUE(choice.path.isEmpty());
    EXPECT_TRUE(dialogButtons.contains(QStringLiteral("Сохранить"))) << dialogButtons.join('|').toStdString();
    EXPECT_TRUE(dialogButtons.contains(QStringLiteral("Отмена"))) << dialogButtons.join('|').toStdString();
    EXPECT_TRUE(dialogLabels.contains(QStringLiteral("Имя файла:"))) << dialogLabels.join('|').toStdString();
    EXPECT_EQ(question, QStringLiteral("урок.png уже существует.\nЗаменить его?"));
    EXPECT_EQ(questionButtons, QStringList({"Да", "Нет"}));

    QStringList infoButtons;
    whenModalShows([&](QWidget *box) {
        infoButtons = buttonTexts(box);
        static_cast<QMessageBox *>(box)->accept();
    });
    showInformation(&program->form10(), message_texts::errorWeightRefusal());
    EXPECT_EQ(infoButtons, QStringList{"OK"});

    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    ASSERT_TRUE(loadQtTexts(QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_FALSE(loadQtTexts(QStringLiteral("xx")));
}

// ---- The focus after a box or a dialog --------------------------------------------

// The keyboard comes back to the screen on view when a message box or the
// save dialog closes, on the widget that had the focus; without a window
// manager nothing else gives it back.
class FocusAfterModal : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setInformationHandler({});
    }
    void TearDown() override
    {
        setSaveFileHandler({});
        ProgramTest::TearDown();
    }

    // The real box, dismissed with OK once it shows.
    static void dismissNextBox()
    {
        whenModalShows([](QWidget *box) { static_cast<QDialog *>(box)->accept(); });
    }
};

// The program's own messages are titled with its name; the circuits' two
// refusals keep their title "Information".
TEST_F(FocusAfterModal, BoxesAreTitledWithTheProgramsNameButTheCircuitsRefusals)
{
    const struct {
        QString text;
        QString title;
    } cases[] = {
        {message_texts::modeRefusal(), QStringLiteral("Information")},
        {message_texts::errorWeightRefusal(), QStringLiteral("Information")},
        {QStringLiteral("Файл работы «w.json» не удаётся открыть: файла нет."),
         QStringLiteral("Кодер и декодер кода Хэмминга")},
    };
    for (const auto &c : cases) {
        QString title;
        whenModalShows([&](QWidget *box) {
            title = box->windowTitle();
            static_cast<QDialog *>(box)->accept();
        });
        showInformation(&program->form10(), c.text);
        EXPECT_EQ(title, c.title) << c.text.toStdString();
    }
}

TEST_F(FocusAfterModal, ComesBackToTheWidgetThatHadIt)
{
    struct Case {
        const char *what;
        ScreenId screen;
        std::function<QWidget *()> focus;   // where the focus is before
        std::function<void()> openModal;    // what opens the box or dialog
    };
    const Case cases[] = {
        {"refusal of the automatic run on the encoder, focus on a7's box", Form1,
         [&] { return program->form1().CheckBox2; },
         [&] {
             click(program->form1().Button1);
             program->form1().CheckBox2->setFocus();
             dismissNextBox();
             program->form1().N4->trigger();
         }},
        {"refusal of a heavy error vector, focus on \"Принять\"", Form7, [&] { return program->form7().Button1; },
         [&] {
             program->words().clickErrorBit(1);
             program->words().clickErrorBit(2);
             dismissNextBox();
             QTest::keyClick(program->form7().Button1, Qt::Key_Space);
         }},
        {"save dialog of the decoder diagram, cancelled", Form5, [&] { return nullptr; },
         [&] {
             whenModalShows([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
             program->form5().saveItem->trigger();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        program->start();
        reach(c.screen);
        QWidget *window = nav().screen(c.screen);
        ASSERT_TRUE(activate(window));
        if (QWidget *w = c.focus())
            w->setFocus();
        QWidget *had = QApplication::focusWidget();
        c.openModal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            << "the screen is not the active window again";
        EXPECT_EQ(QApplication::focusWidget(), had);
        if (c.focus()) {
            EXPECT_EQ(had, c.focus());
        }
    }
}

// The desktop closes the box's screen while the box is open: the screen
// shown instead takes the keyboard, on the control it chose itself.
TEST_F(FocusAfterModal, GoesToTheScreenShownInsteadWhenItsScreenClosedMeanwhile)
{
    reach(Form7);
    ASSERT_TRUE(activate(&program->form7()));
    program->form7().Button1->setFocus();
    program->words().clickErrorBit(1);
    program->words().clickErrorBit(2);
    whenModalShows([this](QWidget *box) {
        program->form7().close(); // its close handler shows the code word dialog
        static_cast<QDialog *>(box)->accept();
    });
    click(program->form7().Button1);
    ASSERT_EQ(visible(), std::vector<ScreenId>{Form6});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &program->form6(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), program->form6().Panel8) << "the code word dialog's first bit";
}

} // namespace
