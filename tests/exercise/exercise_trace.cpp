// exercise_trace SEED COUNT: writes, one line each, what the exercise library
// makes of a seeded table of inputs and of the edges: the parser's values of
// texts (the longest digit strings among them), the scaling by powers of ten,
// the formatted texts and the computed exercise values with their errors.
// Built once on the x87 unit and once on the software type; a test compares the
// two traces line by line, so that every line must match bit for bit.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "bits.h"
#include "errors.h"
#include "exercise_values.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "power_of_ten.h"

namespace {

constexpr char kSeparator = ',';

// A canonical finite extended value from random bits, at any exponent.
Extended RandomExtended(std::mt19937_64& random) {
    std::uint64_t significand = random();
    auto biased = static_cast<std::uint16_t>(random() % 0x7fff);
    if (random() % 4 == 0) biased = static_cast<std::uint16_t>(random() % 80);  // subnormal and tiny
    if (biased == 0) significand >>= 1;
    else significand |= std::uint64_t{1} << 63;
    const auto sign_exponent = static_cast<std::uint16_t>(((random() & 1) << 15) | biased);
#if PLANET_SOFT_EXTENDED
    return SoftExtended::FromBits(sign_exponent, significand);
#else
    return X87FromBits({significand, sign_exponent});
#endif
}

// Any double but NaN, with its bits drawn at random; or one of a few magnitudes.
double RandomDouble(std::mt19937_64& random) {
    for (;;) {
        double d = std::bit_cast<double>(random());
        if (random() % 2 == 0) {
            const double fraction = std::ldexp(static_cast<double>(random() >> 11), -53);
            d = std::ldexp(fraction, static_cast<int>(random() % 80) - 40);
        }
        if (d == d) return d;
    }
}

std::string Digits(std::mt19937_64& random, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
}

// A number text with the separator s: digits, maybe a fraction, maybe an exponent.
std::string RandomText(std::mt19937_64& random, char s) {
    std::string text;
    if (random() % 3 == 0) text += random() % 2 == 0 ? "-" : "+";
    text += Digits(random, random() % 25);
    if (random() % 2 == 0) text += s + Digits(random, random() % 25);
    if (text.empty() || text == "-" || text == "+") text += "7";
    if (random() % 2 == 0) {
        text += random() % 2 == 0 ? "E" : "e";
        const long exponent = static_cast<long>(random() % 10000) - 5000;
        if (exponent < 0 || random() % 2 == 0) text += exponent < 0 ? "-" : "+";
        text += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return text;
}

// The texts at the parser's ends: digit strings of the longest lengths that
// still read, or overflow the digits alone, the exact ends of the range, and
// values that become subnormal or zero.
std::vector<std::string> EdgeTexts() {
    std::vector<std::string> texts = {
        "18446744073709551615", "18446744073709551616", "18446744073709551625",  // 2^64 - 1, 2^64, past
        "1844674407370955161", "9999999999999999999", "99999999999999999999", "999999999999999999999",
        "1,18973149535723176502E4932", "1,18973149535723176503E4932", "1,1897314953572317651E4932",
        "1,18973149535723176508575932662800702E4932",  // the threshold of rounding to infinity
        "3,36210314311209350626E-4932", "3,64519953188247460253E-4951", "1,82259976594123730126E-4951",
        "1,8225997659412373012E-4951", "1E-4950", "1E-4951", "5E-4952", "1E4932", "1,1E4932", "1E4933",
        "7,3284802", "0,1", "0,3", "2,5", "-0", "1E-4999", "4,9406564584124654E-324", "1E309", "1E-400",
    };
    // The longest digit strings: D overflows only beyond 4932 digits.
    for (std::size_t zeros : {4930u, 4931u, 4932u, 4933u}) {
        texts.push_back("1" + std::string(zeros, '0'));
        texts.push_back("1" + std::string(zeros, '0') + "E-" + std::to_string(zeros));
        texts.push_back("9" + std::string(zeros, '9') + "E-4000");
        texts.push_back("0," + std::string(zeros, '0') + "1E4999");
    }
    std::mt19937_64 random(12);
    for (std::size_t length : {19u, 20u, 21u, 40u, 100u, 1000u, 4932u, 4933u, 6000u}) {
        texts.push_back(Digits(random, length));
        texts.push_back("0," + Digits(random, length));
        texts.push_back(Digits(random, length) + "E-" + std::to_string(length + 4940));
    }
    return texts;
}

void TraceParse(const std::string& text) {
    std::cout << "parse \"" << (text.size() > 60 ? text.substr(0, 60) + "..." : text) << "\" ("
              << text.size() << "): ";
    try {
        std::cout << BitsOf(ParseNumber(text, kSeparator)) << '\n';
    } catch (const EConvertError&) {
        std::cout << "invalid\n";
    }
}

void TraceExercise(double r, double big_r, double v, double entered) {
    ExerciseValues values;
    values.OrbitRadius = r;
    values.PlanetRadius = big_r;
    values.SatelliteSpeed = v;
    values.EnteredDensity = entered;
    std::cout << "exercise " << BitsOf(r) << ' ' << BitsOf(big_r) << ' ' << BitsOf(v) << ' ' << BitsOf(entered) << ": ";
    try {
        ComputeExerciseValues(values);
        std::cout << BitsOf(values.PlanetMass) << ' ' << BitsOf(values.PlanetVolume) << ' '
                  << BitsOf(values.PlanetDensity) << ' ' << (JudgeDensity(values) ? "correct" : "incorrect") << '\n';
    } catch (const EMathError& e) {
        std::cout << e.Message() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: exercise_trace SEED COUNT\n";
        return 2;
    }
#if defined(_WIN32)
    // Lines end in '\n' alone, as on every other system, so traces compare byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const long count = std::strtol(argv[2], nullptr, 10);
    ResetArithmeticEnvironment();
    for (const std::string& text : EdgeTexts()) TraceParse(text);
    for (double d : {0.0, -0.0, 1.0, 4.9406564584124654e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                     63.81641106580215, 999999999999999.5, 0.00009999999999999999})
        std::cout << "format " << BitsOf(d) << ": " << FormatNumber(d, kSeparator) << '\n';
    TraceExercise(0, 0, 0, 0);
    TraceExercise(1, 0, 1, 1);
    TraceExercise(1, 1, 1e150, 1);
    TraceExercise(6400000, 6400000, 7900, 5456);
    for (long i = 0; i < count; ++i) {
        TraceParse(RandomText(random, kSeparator));
        const Extended x = RandomExtended(random);
        const int n = static_cast<int>(random() % 10320) - 5200;
        std::cout << "scale " << BitsOf(x) << ' ' << n << ": " << BitsOf(ScaleByPowerOfTen(x, n)) << '\n';
        std::cout << "format " << BitsOf(x) << ": " << FormatNumber(x, kSeparator) << '\n';
        const double d = RandomDouble(random);
        std::cout << "format " << BitsOf(d) << ": " << FormatNumber(d, kSeparator) << '\n';
        // Drawn one after the other: the order in which arguments are evaluated
        // differs between compilers.
        const double r = RandomDouble(random);
        const double big_r = RandomDouble(random);
        const double v = RandomDouble(random);
        const double entered = RandomDouble(random);
        TraceExercise(r, big_r, v, entered);
    }
    return 0;
}
