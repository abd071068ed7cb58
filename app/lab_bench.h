#pragma once

#include "lab/lab_circuits.h"

class Program;

// The circuits' screens as the lab works on them: the program's encoder and
// decoder screens (made when first needed), their circuits and the levels
// the lab keeps from view on each.
class LabBench final : public LabCircuits {
public:
    explicit LabBench(Program &program) : program_(program) {}

    void setUpEncoder(const lab::Variant &variant) override;
    void setUpDecoder(const hamming::Word &sent, const hamming::Word &error) override;
    void hide(const std::set<int> &encoderNodes, const std::set<int> &decoderNodes, bool decoderSteps) override;
    bool predicting() override;
    void askPrediction(const std::vector<int> &nodes, PredictionDone done) override;
    void dropPrediction() override;
    void watch(QObject *context, std::function<void()> encoderChanged, std::function<void()> decoderStepped) override;
    void release() override;

private:
    Program &program_;
};
