#pragma once

#include "decoder/decoder_circuit.h"
#include "encoder/encoder_circuit.h"
#include "screen/navigation.h"
#include "wordsetup/word_setup.h"

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;

// The running program: the two circuits, the received word, the navigation and
// the ten screens, all created hidden at start and kept until the end. The one
// place that knows them all: each screen is given what it uses.
class Program {
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the start screen.
    void start();

    Navigation &navigation() { return nav_; }
    EncoderCircuit &encoder() { return encoder_; }
    DecoderCircuit &decoder() { return decoder_; }
    WordSetup &words() { return words_; }

    TForm1 &form1() { return *form1_; }
    TForm2 &form2() { return *form2_; }
    TForm3 &form3() { return *form3_; }
    TForm4 &form4() { return *form4_; }
    TForm5 &form5() { return *form5_; }
    TForm6 &form6() { return *form6_; }
    TForm7 &form7() { return *form7_; }
    TForm8 &form8() { return *form8_; }
    TForm9 &form9() { return *form9_; }
    TForm10 &form10() { return *form10_; }

private:
    // The state outlives the screens that show it: members are destroyed in
    // reverse order.
    Navigation nav_;
    WordSetup words_;
    EncoderCircuit encoder_;
    DecoderCircuit decoder_{words_};

    std::unique_ptr<TForm10> form10_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm9> form9_;
};
