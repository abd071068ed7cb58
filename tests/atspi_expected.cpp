// What a screen reader should hear when it steps the words of the desktop
// accessibility test (atspi_check.py), taken from the circuit models: the
// level of every node read out on each circuit screen before the first step
// and after every step, and the diagram of each word, row by row. The same
// words as the test sets through the accessibility bus:
//   encoder: a7 and a3 ticked;
//   decoder: code word with a7 and a5 set, an error in a6.
// Prints one JSON document on standard output.

#include "app/operation_choice.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "decoder/decoder_diagram_screen.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_diagram_screen.h"
#include "encoder/encoder_screen.h"
#include "wordsetup/code_word_dialog.h"
#include "wordsetup/error_vector_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <cstdio>

namespace {

QJsonObject levels(const SchematicScreen &screen)
{
    QJsonObject o;
    for (const SchematicScreen::ReadNode &n : screen.readNodes())
        o.insert(n.name, screen.nodeLevel(n.node));
    return o;
}

// Steps the word to its end: the levels before the first step and after each.
QJsonArray stepWord(SchematicScreen &screen)
{
    QJsonArray steps{levels(screen)};
    while (screen.Button1->isEnabled()) {
        screen.Button1->click();
        steps.append(levels(screen));
    }
    return steps;
}

QJsonObject diagram(const DiagramScreen &screen)
{
    const timing_diagram::Picture p = screen.content();
    QJsonArray captions;
    QJsonArray rows;
    for (size_t r = 0; r < p.captions.size(); ++r) {
        captions.append(p.captions[r].text);
        QString row;
        for (int c = 1; c <= timing_diagram::drawnColumns(p.data.stepCount); ++c)
            row += p.data.rows[r][static_cast<size_t>(c)] == 1 ? QLatin1Char('1') : QLatin1Char('0');
        rows.append(row);
    }
    return {{QStringLiteral("captions"), captions}, {QStringLiteral("rows"), rows}};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    program.start();

    program.form10().BitBtn2->click(); // "Вход"
    program.form4().Button1->click();  // "Кодер кода Хэмминга"
    TForm1 &encoder = program.form1();
    encoder.CheckBox2->click(); // a7
    encoder.CheckBox1->click(); // a3
    QJsonObject result;
    const QJsonArray encoderSteps = stepWord(encoder);
    result.insert(QStringLiteral("encoder"), QJsonObject{{QStringLiteral("steps"), encoderSteps},
                                                         {QStringLiteral("diagram"), diagram(program.form2())}});

    encoder.N3->trigger();            // "Выход"
    program.form4().Button2->click(); // "Декодер кода Хэмминга"
    program.words().clickCodeBit(1);  // a7
    program.words().clickCodeBit(3);  // a5
    program.form6().Button2->click(); // "Внести ошибку"
    program.words().clickErrorBit(2); // e6
    program.form7().Button1->click(); // "Принять"
    TForm3 &decoder = program.form3();
    const QJsonArray decoderSteps = stepWord(decoder);
    result.insert(QStringLiteral("decoder"), QJsonObject{{QStringLiteral("steps"), decoderSteps},
                                                         {QStringLiteral("diagram"), diagram(program.form5())}});

    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}
