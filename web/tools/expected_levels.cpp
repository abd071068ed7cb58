// Writes, as JSON, what the browser test expects the page to show: every
// node's level after every step of every encoder word (information bits
// 0000 ... 1111) and of the decoder's cases (a word received without error,
// and with each bit a7 ... a1 wrong in turn), and the recorded signals the
// timing diagram draws at the word's end, and the word panel's facts after
// every step (the symbol on the line, the words, the check bits, the
// syndrome and main memory), stepped by the same sessions the page's
// WebAssembly steps.
//
//   web_expected_levels OUT.json

#include "circuit_session.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The decoder's words: each error case is received on each of these.
constexpr int kDecoderWords[] = {0b1011, 0b0110};

// The word panel's facts: "kind,position,pulse,bit|" then, for the
// encoder, "word|check bits a4 a2 a1"; for the decoder, "sent|error|
// received|syndrome|main memory".
std::string lineOf(const web::LineFacts &on)
{
    return std::to_string(on.kind) + "," + std::to_string(on.position) + "," + (on.pulse ? "1" : "0") + "," +
           std::to_string(on.bit) + "|";
}
std::string panelOf(const web::EncoderSession &e) { return lineOf(e.lineSymbol()) + e.word() + "|" + e.checkBits(); }
std::string panelOf(const web::DecoderSession &d)
{
    return lineOf(d.lineSymbol()) + d.sentWord() + "|" + d.errorWord() + "|" + d.received() + "|" +
           std::to_string(d.syndrome()) + "|" + d.mainMemory();
}

// The levels after every step, the panel's facts after every step, then the
// traces at the word's end.
template <class Session>
std::string run(Session &s)
{
    std::string out = "[\"" + s.levels() + "\"";
    std::string panel = "[\"" + panelOf(s) + "\"";
    while (s.step()) {
        out += ",\"" + s.levels() + "\"";
        panel += ",\"" + panelOf(s) + "\"";
    }
    std::string traces = "[\"";
    for (char c : s.traces())
        traces += c == ',' ? std::string("\",\"") : std::string(1, c);
    return out + "],\"panel\":" + panel + "],\"traces\":" + traces + "\"]";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: web_expected_levels OUT.json\n";
        return 2;
    }
    std::string json = "{\n\"encoderNodes\":\"" + web::EncoderSession::nodeNames() + "\",\n\"decoderNodes\":\"" +
                       web::DecoderSession::nodeNames() + "\",\n\"encoderRows\":\"" +
                       web::EncoderSession::traceCaptions() + "\",\n\"decoderRows\":\"" +
                       web::DecoderSession::traceCaptions() + "\",\n\"encoder\":[\n";
    for (int info = 0; info < 16; ++info) {
        web::EncoderSession e;
        e.setInformation(info);
        json += std::string(info ? ",\n" : "") + "{\"information\":" + std::to_string(info) + ",\"levels\":" + run(e) + "}";
    }
    json += "\n],\n\"decoder\":[\n";
    bool first = true;
    for (int info : kDecoderWords)
        for (int error = 0; error <= 7; ++error) {
            web::DecoderSession d;
            d.setWord(info, error);
            const std::string received = d.received();
            json += std::string(first ? "" : ",\n") + "{\"information\":" + std::to_string(info) +
                    ",\"errorBit\":" + std::to_string(error) + ",\"received\":\"" + received +
                    "\",\"levels\":" + run(d) + "}";
            first = false;
        }
    json += "\n]\n}\n";
    const std::string tmp = std::string(argv[1]) + ".part";
    {
        std::ofstream f(tmp, std::ios::binary);
        f << json;
        if (!f.flush()) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
