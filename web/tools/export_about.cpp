// Writes the help screens' about page for the web page, taken from the
// desktop's own help screen as it is built: the page's size and face, every
// text label's place, font, colour and (Russian) text, the contact labels'
// addresses, the version line of the encoder's and the decoder's help, and
// every picture with its place and the name a screen reader reads, the
// picture itself drawn by the desktop's painter into a PNG at twice its
// pixels (crisp on a dense screen, and where the page enlarges it). The page
// takes the texts' English from the translation by their Russian.
//
// The banner carries words of its own, and a drawn picture is painted once
// per size in a run: each language is a run of its own.
//
//   web_export_about OUT_FOLDER           about.json and about/ru-N.png
//   web_export_about OUT_FOLDER EN.qm     about/en-N.png where a picture's
//                                         English differs, named in about.json

#include "draw/look.h"
#include "help/contact_label.h"
#include "help/help_screen.h"
#include "screen/navigation.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSaveFile>
#include <QTabWidget>
#include <QTranslator>

#include <cstdio>

namespace {

// Twice the logical pixels: what a dense screen shows, and room for the page
// to draw the pictures larger than the desktop does.
constexpr int kRatio = 2;

QJsonArray rect(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }

bool isPicture(const QLabel *l) { return l->text().isEmpty(); }

// The label painted by itself, its own pixels only (a picture's transparent
// ground stays transparent), at kRatio.
QImage picture(QLabel *l)
{
    QImage image(l->size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    image.fill(Qt::transparent);
    l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

QJsonObject textLabel(const QLabel *l)
{
    const QFont f = l->font();
    QJsonObject o{{"rect", rect(l->geometry())},
                  {"text", l->text()},
                  {"face", f.families().value(0).contains(QLatin1String("Serif")) ? "serif" : "sans"},
                  {"pixels", f.pixelSize()},
                  {"bold", f.bold()},
                  {"colour", l->palette().color(QPalette::WindowText).name()}};
    if (qobject_cast<const ContactLabel *>(l))
        o.insert("mailto", QStringLiteral("mailto:") + l->text());
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    // A picture and a text need a screen to be laid out on; none is shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: web_export_about OUT_FOLDER [EN.qm]\n", stderr);
        return 2;
    }
    applyDesktopLook(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("about"));
    QTranslator english;
    const bool en = argc == 3;
    if (en && (!english.load(QString::fromLocal8Bit(argv[2])) || !QCoreApplication::installTranslator(&english))) {
        std::fputs("cannot read the English translation\n", stderr);
        return 1;
    }
    const QString language = en ? QStringLiteral("en") : QStringLiteral("ru");

    Navigation nav;
    TForm8 encoderHelp(nav);
    TForm9 decoderHelp(nav);
    // Laid out as on the screen: the tab widget sizes its page when shown.
    encoderHelp.show();
    QApplication::processEvents();
    const QWidget *page = encoderHelp.TabSheet3;

    // The Russian run writes the layout, each picture's file for both
    // languages; the English run writes only the pictures that differ and
    // names them in the layout.
    const QString layoutPath = out.filePath(QStringLiteral("about.json"));
    QJsonObject about;
    if (en) {
        QFile f(layoutPath);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fputs("cannot read about.json: the Russian run comes first\n", stderr);
            return 1;
        }
        about = QJsonDocument::fromJson(f.readAll()).object();
    }
    QJsonArray items = about.value(QLatin1String("items")).toArray();
    int pictures = 0, index = 0;
    for (QLabel *l : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const int at = index++;
        if (!isPicture(l)) {
            QJsonObject o = textLabel(l);
            if (l == encoderHelp.Label2)
                o.insert("version", true);
            else if (l == encoderHelp.Label1)
                o.insert("title", true);
            if (!en)
                items.append(o);
            continue;
        }
        const QByteArray png = pngOf(picture(l));
        const QString file = QStringLiteral("about/%1-%2.png").arg(language).arg(++pictures);
        if (en) {
            QJsonObject o = items.at(at).toObject();
            QFile russian(out.filePath(o.value(QLatin1String("file")).toObject().value(QLatin1String("ru")).toString()));
            if (russian.open(QIODevice::ReadOnly) && russian.readAll() == png)
                continue;
            QJsonObject files = o.value(QLatin1String("file")).toObject();
            files.insert(QLatin1String("en"), file);
            o.insert(QLatin1String("file"), files);
            items.replace(at, o);
        } else {
            items.append(QJsonObject{{"rect", rect(l->geometry())},
                                     {"file", QJsonObject{{"ru", file}, {"en", file}}},
                                     {"name", l->accessibleName()}});
        }
        if (!writeFile(out.filePath(file), png)) {
            std::fputs("cannot write the about page's pictures\n", stderr);
            return 1;
        }
    }
    if (en) {
        about.insert(QLatin1String("items"), items);
    } else {
        about = QJsonObject{
            {"size", QJsonArray{page->width(), page->height()}},
            {"face", page->palette().color(QPalette::Window).name()},
            {"version", QJsonObject{{"encoder", encoderHelp.Label2->text()}, {"decoder", decoderHelp.Label2->text()}}},
            {"items", items}};
    }
    if (!writeFile(layoutPath, QJsonDocument(about).toJson(QJsonDocument::Compact))) {
        std::fputs("cannot write about.json\n", stderr);
        return 1;
    }
    return 0;
}
