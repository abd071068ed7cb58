#pragma once

#include "labcore/variant.h"
#include "model/hamming.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class QObject;

// What the lab does with the circuits' screens, which the program gives it:
// it sets a circuit to the word a task works on, keeps from view the levels
// a task asks for, asks the prediction's "?" on the encoder's schematic and
// hears when the circuits step. The lab reads the circuits' models itself.
class LabCircuits {
public:
    using PredictionDone = std::function<void(const std::vector<int32_t> &predicted)>;

    virtual ~LabCircuits() = default;

    // The encoder at the start of a word of the variant's information bits,
    // its screen's boxes ticked to match and every level shown; a prediction
    // waiting is dropped.
    virtual void setUpEncoder(const lab::Variant &variant) = 0;
    // The decoder at the start of receiving `sent` with `error`, the word set
    // in the dialogs cleared; its word panel shows only the word received,
    // never the error.
    virtual void setUpDecoder(const hamming::Word &sent, const hamming::Word &error) = 0;
    // Keeps these nodes of each circuit from view (and, with `decoderSteps`,
    // the decoder's step count); every other level shows.
    virtual void hide(const std::set<int> &encoderNodes, const std::set<int> &decoderNodes, bool decoderSteps) = 0;

    // The prediction on the encoder's schematic (see
    // SchematicScreen::askPrediction).
    virtual bool predicting() = 0;
    virtual void askPrediction(const std::vector<int> &nodes, PredictionDone done) = 0;
    virtual void dropPrediction() = 0;

    // `encoderChanged` runs after every step of the encoder and every change
    // of its information bits on its screen, `decoderStepped` after every
    // step of the decoder, for as long as `context` lives.
    virtual void watch(QObject *context, std::function<void()> encoderChanged,
                       std::function<void()> decoderStepped) = 0;

    // The lab closes: no prediction waits, and the decoder's word panel shows
    // the error again.
    virtual void release() = 0;
};
