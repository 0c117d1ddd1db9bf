#pragma once
#include <string>

/// One demo stat of the hero-choice screen: its short name and its bar value out of 100.
class ThongSoDemo {
public:
    std::string NameThongSo;
    int ChiSo = 0;

    ThongSoDemo() = default;
    ThongSoDemo(std::string name, int chiSo) : NameThongSo(std::move(name)), ChiSo(chiSo) {}
};
