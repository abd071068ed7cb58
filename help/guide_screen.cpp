#include "help/guide_screen.h"

#include "draw/fonts.h"
#include "help/help_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPlainTextEdit>

GuideScreen::GuideScreen(Navigation &nav, ScreenId from)
    : Screen(nav, guideOf(from),
             {QCoreApplication::translate("GuideScreen", "Как работать с программой"), {560, 400}, {57, 68}, true})
{
    N1 = menuBar()->addAction(QCoreApplication::translate("HelpScreen", "Убрать справку"));
    connect(N1, &QAction::triggered, this, &GuideScreen::N1Click);
    // Escape anywhere in the window, the text box included, is the same item.
    N1->setShortcut(Qt::Key_Escape);
    N1->setShortcutContext(Qt::WindowShortcut);

    // The text box of the help screens' description pages: plain read-only
    // text in the screen's font, wrapped at the box width, the vertical
    // scroll bar always there; it can be scrolled, selected and copied.
    RichEdit1 = new QPlainTextEdit(client());
    RichEdit1->setGeometry(8, 8, 544, 384);
    RichEdit1->setFont(fonts::sans(11));
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    RichEdit1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    RichEdit1->setPlainText(helpTexts::guide());
    RichEdit1->setAccessibleName(QCoreApplication::translate("GuideScreen", "Как работать с программой"));
    RichEdit1->setFocus();
}

void GuideScreen::N1Click() { nav.go(guideOffMove(id())); }

void GuideScreen::FormClose() { nav.go(closeMove(id())); }
