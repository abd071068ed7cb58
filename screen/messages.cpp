#include "screen/messages.h"

#include <QMessageBox>

namespace {
InformationHandler &handler()
{
    static InformationHandler h;
    return h;
}
} // namespace

void showInformation(QWidget *parent, const QString &text)
{
    if (handler()) {
        handler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setInformationHandler(InformationHandler h) { handler() = std::move(h); }
