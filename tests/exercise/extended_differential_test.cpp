// The software extended type against the x87 unit, operation by operation, bit
// for bit, with the error flags each raises: on the edges of the format and on a
// seeded random table. EXTENDED_DIFFERENTIAL_PAIRS and EXTENDED_DIFFERENTIAL_SEED
// set the table's size and seed for a long run (defaults: 200000 pairs, seed 1).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bits.h"
#include "soft_extended.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the x87 unit is the reference");

// One value in both representations, from the same 80 bits.
struct Operand {
    std::uint16_t sign_exponent;
    std::uint64_t significand;

    long double Hardware() const { return X87FromBits({significand, sign_exponent}); }
    SoftExtended Soft() const { return SoftExtended::FromBits(sign_exponent, significand); }
};

std::string Hex(std::uint64_t v) {
    std::ostringstream os;
    os << std::hex << v;
    return os.str();
}
std::string Describe(const Operand& o) { return "{0x" + Hex(o.sign_exponent) + ", 0x" + Hex(o.significand) + "}"; }

// The outcome of one operation: the result's bits and the error flags raised.
struct Outcome {
    std::uint16_t sign_exponent = 0;
    std::uint64_t significand = 0;
    int flags = 0;  // FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW
    bool operator==(const Outcome&) const = default;
};
std::string Describe(const Outcome& o) {
    return "{0x" + Hex(o.sign_exponent) + ", 0x" + Hex(o.significand) + ", flags " + std::to_string(o.flags) + "}";
}

template <typename T>
T Opaque(T x) {
    asm volatile("" : "+m"(x));
    return x;
}

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

Outcome OfHardware(long double r) {
    const ExtendedBits bits = X87Bits(r);
    return {bits.sign_exponent, bits.significand, std::fetestexcept(kErrorFlags)};
}
Outcome OfHardware(double r) {
    Outcome o;
    std::memcpy(&o.significand, &r, sizeof r);
    o.flags = std::fetestexcept(kErrorFlags);
    return o;
}
int SoftFlags() {
    return (mpfr_nanflag_p() ? FE_INVALID : 0) | (mpfr_divby0_p() ? FE_DIVBYZERO : 0) |
           (mpfr_overflow_p() ? FE_OVERFLOW : 0);
}
Outcome OfSoft(SoftExtended r) { return {r.SignExponent(), r.Significand(), SoftFlags()}; }
Outcome OfSoft(double r) {
    Outcome o;
    std::memcpy(&o.significand, &r, sizeof r);
    o.flags = SoftFlags();
    return o;
}

// Runs f on the hardware and g on the software type, each with its flags clear.
template <typename Hardware, typename Soft>
void Compare(const char* what, const Operand& a, const Operand& b, Hardware f, Soft g, long& differences) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const Outcome hard = f(Opaque(a.Hardware()), Opaque(b.Hardware()));
    mpfr_clear_flags();
    const Outcome soft = g(a.Soft(), b.Soft());
    if (hard == soft) return;
    if (++differences <= 20)
        ADD_FAILURE() << what << " of " << Describe(a) << " and " << Describe(b) << ": x87 " << Describe(hard)
                      << ", software " << Describe(soft);
}

// Every operation of the program on the pair (a, b), and the one-operand ones on a.
void CompareAll(const Operand& a, const Operand& b, long& differences) {
    using L = long double;
    using S = SoftExtended;
    Compare("product", a, b, [](L x, L y) { return OfHardware(Opaque(x * y)); }, [](S x, S y) { return OfSoft(x * y); },
            differences);
    Compare("quotient", a, b, [](L x, L y) { return OfHardware(Opaque(x / y)); },
            [](S x, S y) { return OfSoft(x / y); }, differences);
    Compare("difference", a, b, [](L x, L y) { return OfHardware(Opaque(x - y)); },
            [](S x, S y) { return OfSoft(x - y); }, differences);
    Compare("sum", a, b, [](L x, L y) { return OfHardware(Opaque(x + y)); }, [](S x, S y) { return OfSoft(x + y); },
            differences);
    // The order, as -1, 0, 1, or 2 for unordered; no flags compared.
    Compare("order", a, b,
            [](L x, L y) { return Outcome{0, static_cast<std::uint64_t>(x < y ? -1 : x == y ? 0 : x > y ? 1 : 2), 0}; },
            [](S x, S y) {
                const std::partial_ordering c = x <=> y;
                return Outcome{0, static_cast<std::uint64_t>(c < 0 ? -1 : c == 0 ? 0 : c > 0 ? 1 : 2), 0};
            },
            differences);
    Compare("double", a, b, [](L x, L) { return OfHardware(Opaque(static_cast<double>(x))); },
            [](S x, S) { return OfSoft(static_cast<double>(x)); }, differences);
    Compare("integer", a, b, [](L x, L) { return OfHardware(Opaque(std::rint(x))) ; },
            [](S x, S) { return OfSoft(RoundToInteger(x)); }, differences);
    const SoftExtended soft = a.Soft();
    if (!soft.IsNan() && soft >= 0 && soft < 0x1p64L)
        Compare("truncated", a, b, [](L x, L) { return Outcome{0, static_cast<std::uint64_t>(x), 0}; },
                [](S x, S) { return Outcome{0, static_cast<std::uint64_t>(x), 0}; }, differences);
    // The double with a's top 64 bits, widened.
    const double d = std::bit_cast<double>(a.significand ^ (std::uint64_t{a.sign_exponent} << 48));
    Compare("widened", a, b,
            [d](L, L) {
                Outcome o = OfHardware(Opaque(static_cast<long double>(Opaque(d))));
                o.flags = 0;  // only a signaling NaN raises a flag, which the widening cannot
                return o;
            },
            [d](S, S) { return Outcome{SoftExtended(d).SignExponent(), SoftExtended(d).Significand(), 0}; }, differences);
}

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint16_t kMaxFinite = 0x7ffe;

// A canonical 80-bit value: normal ones carry the integer bit, subnormals and
// zero do not, infinities and NaNs do.
Operand Canonical(bool negative, std::uint16_t biased, std::uint64_t significand) {
    if (biased == 0) significand &= ~kIntegerBit;
    else significand |= kIntegerBit;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand};
}

// The edges: zeros, the least and largest values, subnormals, infinities, NaNs,
// the values next to the overflow threshold and to 1, and halfway cases.
std::vector<Operand> Edges() {
    std::vector<Operand> edges;
    for (bool negative : {false, true}) {
        for (auto [biased, significand] : std::initializer_list<std::pair<std::uint16_t, std::uint64_t>>{
                 {0, 0},                                   // zero
                 {0, 1},                                   // least subnormal
                 {0, 2},
                 {0, 3},
                 {0, kIntegerBit - 1},                     // largest subnormal
                 {0, kIntegerBit >> 1},
                 {1, kIntegerBit},                         // least normal
                 {1, kIntegerBit | 1},
                 {2, kIntegerBit},
                 {0x3fff, kIntegerBit},                    // 1
                 {0x3fff, kIntegerBit | 1},                // 1 + 2^-63
                 {0x3ffe, ~std::uint64_t{0}},              // 1 - 2^-65
                 {0x3fff, 0xc000000000000000},             // 1.5
                 {0x4000, kIntegerBit},                    // 2
                 {0x3ffd, 0xcccccccccccccccd},             // 0.1
                 {0x4002, 0xa000000000000000},             // 10
                 {kMaxFinite, ~std::uint64_t{0}},          // largest
                 {kMaxFinite, kIntegerBit},                // 2^16383
                 {0x7ffd, ~std::uint64_t{0}},
                 {0x4400, kIntegerBit},                    // 2^1025, beyond double
                 {0x43fe, 0xfffffffffffff800},             // largest double
                 {0x43fe, 0xfffffffffffffc00},             // halfway to 2^1024 in double
                 {0x3bcd, kIntegerBit},                    // 2^-1074, least subnormal double
                 {0x3bcc, kIntegerBit},                    // half of it: a tie to zero
                 {0x3bcc, 0xc000000000000000},             // three quarters
                 {0x3fff, 0x8000000000000400},             // 1 + 2^-53: a tie in double
                 {0x3fff, 0x8000000000000c00},
                 {0x403e, kIntegerBit},                    // 2^63
                 {0x403e, ~std::uint64_t{0}},              // 2^64 - 1
                 {0x3ffe, kIntegerBit},                    // 0.5
                 {0x4000, 0xa000000000000000},             // 2.5
                 {0x7fff, kIntegerBit},                    // infinity
                 {0x7fff, 0xc000000000000000},             // quiet NaN
                 {0x7fff, 0xc000000000000001},
                 {0x7fff, 0x8000000000000001},             // signaling NaN
             })
            edges.push_back(Canonical(negative, biased, significand));
    }
    return edges;
}

// A random canonical value: any exponent, or one near the ends of the range, near
// 1 or near the double range; a significand of all bits or of few (which makes
// exact halfway cases common).
Operand RandomOperand(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    std::uint16_t biased = 0;
    switch (random() % 8) {
        case 0: biased = static_cast<std::uint16_t>(random() % 64); break;                 // subnormal and tiny
        case 1: biased = static_cast<std::uint16_t>(kMaxFinite - random() % 64); break;   // near overflow
        case 2: biased = static_cast<std::uint16_t>(0x3fff - 40 + random() % 80); break;  // near 1
        case 3: biased = static_cast<std::uint16_t>(0x3bcd - 70 + random() % 140); break; // double subnormals
        case 4: biased = static_cast<std::uint16_t>(0x43fe - 4 + random() % 8); break;    // double overflow
        case 5: biased = static_cast<std::uint16_t>(0x3fff - 8300 + random() % 16600); break;
        default: biased = static_cast<std::uint16_t>(random() % 0x8000); break;
    }
    if (biased == 0x7fff && random() % 4 != 0) biased = kMaxFinite;
    std::uint64_t significand = random();
    if (random() % 3 == 0) {  // few significant bits
        const int kept = 1 + static_cast<int>(random() % 40);
        significand &= ~std::uint64_t{0} << (64 - kept);
    }
    return Canonical((bits & 1) != 0, biased, significand);
}

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

class ExtendedDifferential : public ::testing::Test {
protected:
    void SetUp() override {
        std::fesetenv(FE_DFL_ENV);
        mpfr_clear_flags();
    }
    void TearDown() override {
        std::fesetenv(FE_DFL_ENV);
        mpfr_clear_flags();
    }
};

TEST_F(ExtendedDifferential, EveryPairOfEdgesGivesTheSameBitsAndFlags) {
    const std::vector<Operand> edges = Edges();
    long differences = 0;
    for (const Operand& a : edges)
        for (const Operand& b : edges) CompareAll(a, b, differences);
    EXPECT_EQ(differences, 0);
}

TEST_F(ExtendedDifferential, SeededRandomPairsGiveTheSameBitsAndFlags) {
    const long pairs = EnvironmentNumber("EXTENDED_DIFFERENTIAL_PAIRS", 200000);
    const long seed = EnvironmentNumber("EXTENDED_DIFFERENTIAL_SEED", 1);
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    const std::vector<Operand> edges = Edges();
    long differences = 0;
    for (long i = 0; i < pairs; ++i) {
        const Operand a = RandomOperand(random);
        // Every fourth pair meets an edge, the others a second random value.
        const Operand b = i % 4 == 0 ? edges[random() % edges.size()] : RandomOperand(random);
        CompareAll(a, b, differences);
        CompareAll(b, a, differences);
    }
    RecordProperty("pairs", std::to_string(pairs));
    RecordProperty("seed", std::to_string(seed));
    EXPECT_EQ(differences, 0) << "over " << pairs << " pairs, seed " << seed;
}

}  // namespace
