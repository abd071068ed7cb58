// Writes the encoder's and the decoder's schematic declarations as JSON for
// the web page, which draws its SVG from them: the same chips, texts, wires,
// buses, dots, bubbles, brackets, resistors, labels and indicators (with the
// node each shows) that the desktop's painter draws, in the same client
// pixels. Nothing of the drawing is written twice by hand.
//
// Each indicator carries the name a screen reader gives its node on the
// desktop (the signal of the net it stands on), in Russian and, from the
// program's compiled English translation, in English. The help screens'
// descriptions of both circuits go the same way, into help.json.
//
//   web_export_schematics OUT_FOLDER EN.qm   writes encoder.json, decoder.json and help.json

#include "decoder/decoder_schematic.h"
#include "draw/look.h"
#include "draw/schematic_reading.h"
#include "encoder/encoder_schematic.h"
#include "help/help_texts.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSize>
#include <QTranslator>

#include <map>

#include <cstdio>

using namespace schematic;

namespace {

QJsonArray rect(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }
QJsonArray point(QPoint p) { return {p.x(), p.y()}; }

QString faceName(Face f)
{
    switch (f) {
    case Face::Sans:
        return QStringLiteral("sans");
    case Face::Serif:
        return QStringLiteral("serif");
    case Face::Small:
        break;
    }
    return QStringLiteral("small");
}

QJsonObject text(const Text &t)
{
    QJsonObject o{{"text", t.text},
                  {"at", point(t.at)},
                  {"face", faceName(t.style.face)},
                  {"pixels", t.style.pixels},
                  {"colour", t.style.colour.name()}};
    if (t.style.spacing != 0)
        o.insert("spacing", t.style.spacing);
    return o;
}

template <class Rows>
QJsonArray nodeNames(const Rows &rows)
{
    QJsonArray a;
    for (const auto &row : rows)
        a.append(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
    return a;
}

// The name of every indicator's node, by its label, as the desktop's
// schematic screen names it: the signal of the net it stands on.
std::map<int, QString> indicatorNames(const Schematic &s)
{
    const Reading reading(s);
    std::map<int, QString> names;
    for (int net = 0; net < reading.nets().count; ++net)
        if (const int label = reading.indicator(net))
            names.emplace(label, reading.signalName(net));
    for (const IndicatorPlace &p : s.indicators) {
        QString &name = names[p.label];
        if (name.isEmpty())
            name = QCoreApplication::translate("SchematicScreen", "Индикатор %1").arg(p.label);
        name.remove(QLatin1Char(','));
    }
    return names;
}

QJsonObject exportSchematic(const Schematic &s, QSize client, const QJsonArray &nodes,
                            const std::map<int, QString> &ru, const std::map<int, QString> &en)
{
    QJsonArray chips;
    for (const Chip &c : s.chips) {
        QJsonArray separators, texts;
        for (const QRect &r : c.separators)
            separators.append(rect(r));
        for (const Text &t : c.texts)
            texts.append(text(t));
        chips.append(QJsonObject{{"designation", c.designation()},
                                 {"rect", rect(c.rect())},
                                 {"separators", separators},
                                 {"texts", texts}});
    }
    QJsonArray wires, buses, dots, bubbles, brackets, resistors, labels, indicators;
    for (const Segment &w : s.wires)
        wires.append(rect(w.rect()));
    for (const BusLine &b : s.buses)
        for (const Segment &w : b.segments)
            buses.append(rect(w.rect()));
    for (const Dot &d : s.dots)
        dots.append(QJsonObject{{"at", point(d.at)}, {"wide", d.wide}});
    for (const Bubble &b : s.bubbles)
        bubbles.append(point(b.at));
    for (const Bracket &b : s.brackets)
        brackets.append(rect(b.rect));
    for (const Resistor &r : s.resistors)
        resistors.append(rect(r.rect()));
    for (const Label &l : s.labels) {
        QJsonObject o = text(l.text);
        o.insert("size", QJsonArray{l.size.width(), l.size.height()});
        labels.append(o);
    }
    for (const IndicatorPlace &i : s.indicators)
        indicators.append(QJsonObject{{"label", i.label},
                                      {"at", point(i.at)},
                                      {"node", i.node},
                                      {"name", QJsonObject{{"ru", ru.at(i.label)}, {"en", en.at(i.label)}}}});
    return {{"size", QJsonArray{client.width(), client.height()}},
            {"face", kDesktopFace.name()},
            {"nodes", nodes},
            {"chips", chips},
            {"wires", wires},
            {"buses", buses},
            {"dots", dots},
            {"bubbles", bubbles},
            {"brackets", brackets},
            {"resistors", resistors},
            {"labels", labels},
            {"indicators", indicators}};
}

bool write(const QString &path, const QJsonObject &o)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return f.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: web_export_schematics OUT_FOLDER EN.qm\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    const auto encoderRu = indicatorNames(encoderSchematic());
    const auto decoderRu = indicatorNames(decoderSchematic());
    const QString encoderHelpRu = helpTexts::encoder(), decoderHelpRu = helpTexts::decoder();
    QTranslator english;
    if (!english.load(QString::fromLocal8Bit(argv[2])) || !QCoreApplication::installTranslator(&english)) {
        std::fputs("cannot read the English translation\n", stderr);
        return 1;
    }
    const auto encoderEn = indicatorNames(encoderSchematic());
    const auto decoderEn = indicatorNames(decoderSchematic());
    // The descriptions as the help screens show them: hard lines, a
    // paragraph's first line indented, a heading a line of its own.
    const QJsonObject help{{"encoder", QJsonObject{{"ru", encoderHelpRu}, {"en", helpTexts::encoder()}}},
                           {"decoder", QJsonObject{{"ru", decoderHelpRu}, {"en", helpTexts::decoder()}}}};

    // The screens' client areas, as the encoder's and decoder's screens are
    // sized.
    QJsonObject encoder =
        exportSchematic(encoderSchematic(), {573, 268}, nodeNames(kEncoderNodes), encoderRu, encoderEn);
    QJsonArray bits;
    for (const InformationBitRow &r : kInformationBitRows)
        bits.append(QJsonObject{{"top", r.top}, {"digit", QString::fromLatin1(r.digit)}});
    encoder.insert("informationBits", bits);
    const QJsonObject decoder =
        exportSchematic(decoderSchematic(), {550, 343}, nodeNames(kDecoderNodes), decoderRu, decoderEn);

    if (!write(out.filePath("encoder.json"), encoder) || !write(out.filePath("decoder.json"), decoder) ||
        !write(out.filePath("help.json"), help)) {
        std::fputs("cannot write the schematics\n", stderr);
        return 1;
    }
    return 0;
}
