/*
 * Carries the lab's requests to the encoder and decoder screens and circuits that the program
 * holds, with no state here but the reference to it. Each set-up changes the circuit first and
 * then brings its screen into line. Changes made on the screens come back through the callbacks
 * given to watch().
 */
#include "app/lab_bench.h"

#include "app/program.h"
#include "decoder/decoder_screen.h"
#include "encoder/encoder_screen.h"
#include "labcore/lab_key.h"

#include <QCheckBox>
#include <QSignalBlocker>

void LabBench::setUpEncoder(const lab::Variant &variant)
{
    TForm1 &f = program_.form1();
    EncoderCircuit &encoder = program_.encoder();
    f.dropPrediction();
    lab::setUpEncoder(encoder, variant);
    // The boxes show the ticks (toggling them would write the same bits).
    const bool ticks[] = {encoder.checkBox1, encoder.checkBox2, encoder.checkBox3, encoder.checkBox4};
    QCheckBox *const boxes[] = {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4};
    for (int i = 0; i < 4; ++i) {
        // Without the blocker setChecked() would emit toggled, which watch() ties to
        // encoderChanged: one set-up could then report up to four changes.
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(ticks[i]);
    }
    f.showCircuitLevels();
}

void LabBench::setUpDecoder(const hamming::Word &sent, const hamming::Word &error)
{
    DecoderCircuit &decoder = program_.decoder();
    decoder.decoderReset();
    program_.words().clear();
    decoder.holdWord({sent, error});
    decoder.presetForDecoderChoice();
    // The error stays hidden: the word panel shows only the word received.
    TForm3 &f = program_.form3();
    f.hideTransmission = true;
    f.syncStepButton();
}

void LabBench::hide(const std::set<int> &encoderNodes, const std::set<int> &decoderNodes, bool decoderSteps)
{
    // The encoder's steps stay in view; the flag goes to the decoder alone.
    program_.encoderHidden_.hide(encoderNodes, false);
    program_.decoderHidden_.hide(decoderNodes, decoderSteps);
}

bool LabBench::predicting() { return program_.form1().predicting(); }

void LabBench::askPrediction(const std::vector<int> &nodes, PredictionDone done)
{
    program_.form1().askPrediction(nodes, std::move(done));
}

void LabBench::dropPrediction() { program_.form1().dropPrediction(); }

void LabBench::watch(QObject *context, std::function<void()> encoderChanged, std::function<void()> decoderStepped)
{
    TForm1 &e = program_.form1();
    QObject::connect(&e, &SchematicScreen::stepped, context, encoderChanged);
    // A tick changes the encoder's input without a step, so the boxes report through the same
    // callback. The connections end with context.
    for (QCheckBox *box : {e.CheckBox1, e.CheckBox2, e.CheckBox3, e.CheckBox4})
        QObject::connect(box, &QCheckBox::toggled, context, encoderChanged);
    QObject::connect(&program_.form3(), &SchematicScreen::stepped, context, decoderStepped);
}

void LabBench::release()
{
    // form1() and form3() make a missing screen, so made() is asked first: releasing the lab
    // builds none.
    if (program_.navigation().made(Form1))
        program_.form1().dropPrediction();
    if (program_.navigation().made(Form3))
        program_.form3().hideTransmission = false;
}
