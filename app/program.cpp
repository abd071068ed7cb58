#include "app/program.h"

#include "app/operation_choice.h"
#include "app/pictures.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "help/help_screen.h"
#include "screen/diagram_file.h"
#include "draw/fonts.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <functional>

namespace {

// The screens after the start screen, in the creation order.
constexpr ScreenId kLaterScreens[] = {Form4, Form1, Form2, Form3, Form5, Form6, Form7, Form8, Form9, FormLab};

// Runs a function after the first paint of a widget has been put on the
// screen: on the next turn of the event loop after that paint.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget *watched, std::function<void()> then) : then_(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

Program::Program(std::optional<LabStart> lab) : labStart_(std::move(lab))
{
    // Every window of the program, message boxes included, carries the main icon.
    QGuiApplication::setWindowIcon(pictures::mainIcon());
    // Whole words at a fractional scale, in the application's font too.
    fonts::fitApplicationFont();
    // A new program remembers no folder of a saved picture.
    diagram_file::lastSave() = {};

    // Creation order: the start screen first, it is the main window. The
    // others are made when first asked for (see makeNextScreen).
    form10_ = std::make_unique<TForm10>(nav_);
    nav_.addLater(Form4, [this] { form4_ = std::make_unique<TForm4>(nav_, encoder_, decoder_); });
    nav_.addLater(Form1, [this] { form1_ = std::make_unique<TForm1>(nav_, encoder_, decoder_, words_, lesson_); });
    nav_.addLater(Form2, [this] { form2_ = std::make_unique<TForm2>(nav_, encoder_); });
    nav_.addLater(Form3, [this] { form3_ = std::make_unique<TForm3>(nav_, decoder_, words_, lesson_); });
    nav_.addLater(Form5, [this] { form5_ = std::make_unique<TForm5>(nav_, decoder_); });
    // A word accepted after the decoder's word has ended starts at once.
    nav_.addLater(Form6, [this] {
        form6_ = std::make_unique<TForm6>(nav_, words_);
        form6_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form7, [this] {
        form7_ = std::make_unique<TForm7>(nav_, words_);
        form7_->accepted = [this] { decoder_.startNewWordIfEnded(); };
    });
    nav_.addLater(Form8, [this] { form8_ = std::make_unique<TForm8>(nav_); });
    nav_.addLater(Form9, [this] { form9_ = std::make_unique<TForm9>(nav_); });
    nav_.addLater(FormLab, [this] {
        lab_ = std::make_unique<LabScreen>(nav_, encoder_, decoder_, words_, labStart_.value_or(LabStart{}));
    });
}

Program::~Program() = default;

void Program::start()
{
    if (labStart_)
        nav_.Show(FormLab);
    else
        nav_.Show(Form10);
    // The other screens wait until the start screen is on the desktop, then
    // come one per turn of the event loop, so that a click is never kept
    // waiting for more than one of them.
    background_ = std::make_unique<AfterFirstPaint>(labStart_ ? static_cast<QWidget *>(lab_.get()) : form10_.get(),
                                                    [this] { makeNextScreen(); });
}

void Program::makeNextScreen()
{
    for (ScreenId id : kLaterScreens) {
        if (nav_.made(id))
            continue;
        nav_.screen(id);
        QTimer::singleShot(0, background_.get(), [this] { makeNextScreen(); });
        return;
    }
}
