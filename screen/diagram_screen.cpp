#include "screen/diagram_screen.h"

#include <QAction>
#include <QMenuBar>

DiagramScreen::DiagramScreen(Navigation &nav, ScreenId id, const ScreenDesign &design, ScreenId circuit,
                             std::span<const Caption> rows, std::function<timing_diagram::Data()> data)
    : Screen(nav, id, design), circuit_(circuit)
{
    N1 = menuBar()->addAction(QStringLiteral("Убрать диаграмму"));
    connect(N1, &QAction::triggered, this, &DiagramScreen::N1Click);
    // Escape anywhere in the window is the same item.
    N1->setShortcut(Qt::Key_Escape);
    N1->setShortcutContext(Qt::WindowShortcut);
    view_ = new timing_diagram::View(client(), rows, std::move(data), [this] { reload(); });
}

QLabel *DiagramScreen::label(int row) const { return view_->label(row); }
QWidget *DiagramScreen::shape(int row) const { return view_->shape(row); }

void DiagramScreen::reload() { view_->repaint(); }

void DiagramScreen::N1Click()
{
    nav.Close(id());
    nav.Show(circuit_);
}

void DiagramScreen::FormClose() { nav.Show(circuit_); }
