#pragma once

#include "screen/message_texts.h"
#include "screen/messages.h"
#include "screen/navigation.h"
#include "app/operation_choice.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_schematic.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_schematic.h"
#include "encoder/encoder_screen.h"
#include "help/guide_screen.h"
#include "help/help_screen.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"
#include "model/decoder_words.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using decoder_words::receive;

// The work files the lab writes go to a data folder of this test process's
// own: tests run side by side never share, take up or clear each other's.
inline void useOwnDataFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
}

// The whole program, built offscreen with the start screen showing. Message
// boxes are recorded instead of shown and the program's end is counted
// instead of leaving the event loop.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = std::make_unique<Program>();
        nav().setProgramEnd([this] { ++programEnds; });
        setInformationHandler([this](QWidget *, const QString &text) { messages.push_back(text); });
        program->start();
    }

    void TearDown() override
    {
        setInformationHandler({});
        program.reset();
    }

    Navigation &nav() { return program->navigation(); }
    std::vector<ScreenId> visible() const { return program->navigation().visibleScreens(); }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The window becomes the active one, as when the user brings it up, so
    // that its keys reach it.
    static bool activate(QWidget *window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    static void choose(QAction *item) { item->trigger(); }

    // Walks the ordinary way from the start screen to the given screen.
    void reach(ScreenId id)
    {
        switch (id) {
        case Form10:
            break;
        case Form4:
            click(program->form10().BitBtn2);
            break;
        case Form1:
            reach(Form4);
            click(program->form4().Button1);
            break;
        case Form2:
            reach(Form1);
            choose(program->form1().File1);
            break;
        case Form6:
            reach(Form4);
            click(program->form4().Button2);
            break;
        case Form7:
            reach(Form6);
            click(program->form6().Button2);
            break;
        case Form3:
            reach(Form6);
            click(program->form6().Button1);
            break;
        case Form5:
            reach(Form3);
            choose(program->form3().N1);
            break;
        case Form8:
            reach(Form1);
            choose(program->form1().N2);
            break;
        case Form9:
            reach(Form3);
            choose(program->form3().N3);
            break;
        case FormLab:
            reach(Form1);
            choose(program->form1().labItem);
            break;
        case FormGuide1:
            reach(Form1);
            choose(program->form1().guideItem);
            break;
        case FormGuide3:
            reach(Form3);
            choose(program->form3().guideItem);
            break;
        case FormGuide10:
            program->form10().guideKey->trigger();
            break;
        }
        nav().clearCloseLog();
    }

    std::unique_ptr<Program> program;
    std::vector<QString> messages;
    int programEnds = 0;
};
