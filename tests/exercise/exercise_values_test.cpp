#include <gtest/gtest.h>

#include <cmath>

#include "bits.h"
#include "errors.h"
#include "exercise_values.h"
#include "format_number.h"

namespace {

class ExerciseValuesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetArithmeticEnvironment(); }
    void TearDown() override { ResetArithmeticEnvironment(); }
};

ExerciseValues Given(double r, double R, double V) {
    ExerciseValues v;
    v.OrbitRadius = r;
    v.PlanetRadius = R;
    v.SatelliteSpeed = V;
    return v;
}

TEST_F(ExerciseValuesTest, ComputesTheWorkedValues) {
    struct Case {
        double r, R, V;
        const char *mass, *volume, *density;
    };
    const Case cases[] = {
        {1, 1, 1, "14992503748,1259", "2,355", "6366243629,77747"},
        {6400000, 6400000, 7900, "5,98836581709145E24", "6,1734912E20", "9700,12853843779"},
        {1, 2, 1, "14992503748,1259", "18,84", "795780453,722183"},
    };
    for (const Case& c : cases) {
        ExerciseValues v = Given(c.r, c.R, c.V);
        ComputeExerciseValues(v);
        EXPECT_EQ(FormatNumber(v.PlanetMass, ','), c.mass);
        EXPECT_EQ(FormatNumber(v.PlanetVolume, ','), c.volume);
        EXPECT_EQ(FormatNumber(v.PlanetDensity, ','), c.density);
    }
}

TEST_F(ExerciseValuesTest, TakesEachStepLeftToRightInExtended) {
    // V = 3, r = 1e300: V * V * r stays in range only because the intermediate
    // is extended; the result is then M = 9e300 / 6.67e-11 = 1.349e311, too big.
    ExerciseValues v = Given(1e300, 1, 3);
    EXPECT_THROW(ComputeExerciseValues(v), EOverflow);
    // The mass is the extended quotient rounded once to double.
    ExerciseValues w = Given(7, 1, 3);
    ComputeExerciseValues(w);
    volatile long double t = 3.0L * 3.0L;
    t = t * 7.0L;
    t = t / 6.67e-11L;
    EXPECT_EQ(BitsOf(w.PlanetMass), BitsOf(static_cast<double>(t)));
    // The density divides the stored doubles, rounding once more.
    volatile long double d = static_cast<long double>(w.PlanetMass) / w.PlanetVolume;
    EXPECT_EQ(BitsOf(w.PlanetDensity), BitsOf(static_cast<double>(d)));
    // The volume factor is 2.355, not the sphere's 4/3 * 3.14.
    EXPECT_EQ(BitsOf(w.PlanetVolume), BitsOf(static_cast<double>(2.355L)));
}

TEST_F(ExerciseValuesTest, FailsAtTheFirstFailingStepKeepingWhatWasStored) {
    struct Case {
        const char* what;
        double r, R, V;
        const char* raised;
        bool mass_stored, volume_stored;
    };
    const Case cases[] = {
        {"all zero: 0 / 0 density", 0, 0, 0, "Invalid floating point operation", true, true},
        {"R = 0: M / 0", 1, 0, 1, "Floating point division by zero", true, true},
        {"V = 1e150: mass overflows", 1, 1, 1e150, "Floating point overflow", false, false},
        {"R = 1e150: volume overflows", 1, 1e150, 1, "Floating point overflow", true, false},
        {"density overflows", 1, 1e-10, 1e140, "Floating point overflow", true, true},
    };
    for (const Case& c : cases) {
        ExerciseValues v = Given(c.r, c.R, c.V);
        v.PlanetMass = v.PlanetVolume = v.PlanetDensity = -1;  // markers
        try {
            ComputeExerciseValues(v);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EMathError& e) {
            EXPECT_EQ(e.Message(), c.raised) << c.what;
        }
        EXPECT_EQ(v.PlanetMass != -1, c.mass_stored) << c.what;
        EXPECT_EQ(v.PlanetVolume != -1, c.volume_stored) << c.what;
        EXPECT_EQ(v.PlanetDensity, -1) << c.what;
    }
}

TEST_F(ExerciseValuesTest, AcceptsZeroAndNegativeGivenQuantities) {
    ExerciseValues still = Given(0, 2, 5);  // r = 0: no mass, density 0
    ComputeExerciseValues(still);
    EXPECT_EQ(BitsOf(still.PlanetMass), BitsOf(0.0));
    EXPECT_EQ(BitsOf(still.PlanetDensity), BitsOf(0.0));

    ExerciseValues negative_radius = Given(1, -2, 1);
    ComputeExerciseValues(negative_radius);
    EXPECT_EQ(FormatNumber(negative_radius.PlanetVolume, ','), "-18,84");
    EXPECT_LT(negative_radius.PlanetDensity, 0);

    ExerciseValues positive = Given(3, 2, 5), negative_speed = Given(3, 2, -5);
    ComputeExerciseValues(positive);
    ComputeExerciseValues(negative_speed);
    EXPECT_EQ(BitsOf(negative_speed.PlanetMass), BitsOf(positive.PlanetMass));
}

TEST_F(ExerciseValuesTest, JudgesTheDensityWithAnExclusiveTolerance) {
    struct Case {
        double entered, computed;
        const char* verdict;  // "correct", "incorrect" or the error message
    };
    const Case cases[] = {
        {20, 20, "correct"},
        {21, 20, "correct"},    // q = 1.05 rounds just below 1.05 in extended
        {19, 20, "incorrect"},  // q = 0.95 rounds just below: d just above 0.05
        {20.9, 20, "correct"},
        {21.1, 20, "incorrect"},
        {-20, 20, "incorrect"},
        {20, -20, "incorrect"},
        {-20, -20, "correct"},
        {0, 20, "incorrect"},
        {1, 0, "Floating point division by zero"},
        {0, 0, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        ExerciseValues v;
        v.EnteredDensity = c.entered;
        v.PlanetDensity = c.computed;
        std::string verdict;
        try {
            verdict = JudgeDensity(v) ? "correct" : "incorrect";
        } catch (const EMathError& e) {
            verdict = e.Message();
        }
        EXPECT_EQ(verdict, c.verdict) << c.entered << " against " << c.computed;
    }
}

}  // namespace
