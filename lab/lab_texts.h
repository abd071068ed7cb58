#pragma once

#include "lab/lab_work.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The lab's words, the same in its window and on its paper: the tasks'
// names, the questions, answers as text and the marks.
namespace lab {

QString taskName(Task task);
// "верно", "неверно", "выполняется", "не начато".
QString markText(Mark mark);
// The colour a mark is shown in.
QColor markColour(Mark mark);
// Bits as the core writes them (bitString), as a QString: "1 0 1" on screen
// and in the report, "101" in the key.
QString bitText(const std::vector<int> &bits, std::string_view between = " ");
// A word a7 ... a1 as "1 0 0 1 0 1 1"; information bits a7 a6 a5 a3 as "1 0 1 1".
QString bitsText(const hamming::Word &word);
QString infoText(int info);
// An answer of a part as the student gives it: bits "0 1 1", a number, "да" / "нет".
QString valueText(Part part, const std::vector<int> &value);
// The names of the bits an answer of bits gives, in order ("a4", "a2", "a1").
QStringList bitNames(Part part);
// The name the pointer reads on the node's net on the encoder's schematic.
QString nodeName(EncoderCircuit::Node node);
// The node's short name, as the key writes it: its chip, a point and the
// output's name where the chip has several ("DD14", "DD1.1", "DD15.4"), a
// tilde before the generator's inverted output ("~DD10").
QString nodeShortName(EncoderCircuit::Node node);
// The question of a part, as the lab asks it before any answer.
QString question(const Variant &variant, const Key &key, Part part);
// What the lab window adds under a part's question: the code word with the
// check bits as the student sets them, or how far the encoder is from the
// prediction's step.
enum class QuestionHint { None, CodeWord, PredictionStep };
QuestionHint questionHint(Part part);
// What the lab says once a part is over and the lab goes on ("" for most).
QString onwardsText(Part part);
// Why the circuit answered a part as it did, once the part has ended its
// task in this work (task 5's main memory: which bit the decoder turned
// over); "" otherwise.
QString explanation(const Work &work, Part part);
// What the decoder did with the two wrong bits of task 5: it took the
// syndrome for the place of a single wrong bit and turned that bit over.
QString twoErrorsExplanation(const Variant &variant, const Key &key);

} // namespace lab
