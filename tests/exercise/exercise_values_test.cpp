#include <gtest/gtest.h>

#include <string>

#include "bits.h"
#include "errors.h"
#include "exercise_values.h"
#include "format_number.h"
#include "nearest_extended.h"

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

// The stored results as bit patterns, each worked out in exact rational
// arithmetic: every step rounded to 64 bits, ties to even, each stored value
// then to a double. Each case fails one way of going wrong.
TEST_F(ExerciseValuesTest, TakesEachStepLeftToRightInExtended) {
    struct Case {
        const char* what;
        double r, R, V;
        double mass, volume, density;
    };
    const Case cases[] = {
        // V * V = 1e400 is beyond the double range: steps in double overflow.
        {"V * V in extended", 1e-300, 1, 1e200,
         0x1.feb3281dee1adp+365, 0x1.2d70a3d70a3d7p+1, 0x1.b1b72186aab01p+364},
        // V * (V * r) / G gives 0x1.ee6c84bd469efp+42.
        {"(V * V) * r", 11.9, 1, 6.9,
         0x1.ee6c84bd469fp+42, 0x1.2d70a3d70a3d7p+1, 0x1.a3e495b0818bfp+41},
        // V * V * r / G taken exactly and rounded once, or (V * V) * (r / G),
        // gives 0x1.bce3570452e71p+41.
        {"each step rounded to extended", 1.8, 1, 11.9,
         0x1.bce3570452e72p+41, 0x1.2d70a3d70a3d7p+1, 0x1.79d3019c67047p+40},
        // 2.355 * (R * R * R) and the exact product give 0x1.df1699023a41fp+9,
        // steps in double 0x1.df1699023a41ep+9; 4/3 * 3.14 is another number.
        {"((2.355 * R) * R) * R", 1, 7.41, 1,
         0x1.becfb9e2101ebp+33, 0x1.df1699023a42p+9, 0x1.dd817f532d99p+23},
        // A double division of the stored values, or an extended one of the
        // unrounded mass and volume, gives 0x1.0f1ffbffe4b7fp+43.
        {"stored mass / stored volume in extended", 1, 1.3, 56.7,
         0x1.5eb2199384e4dp+45, 0x1.4b21c044284ep+2, 0x1.0f1ffbffe4b8p+43},
    };
    for (const Case& c : cases) {
        ExerciseValues v = Given(c.r, c.R, c.V);
        ComputeExerciseValues(v);
        EXPECT_EQ(BitsOf(v.PlanetMass), BitsOf(c.mass)) << c.what;
        EXPECT_EQ(BitsOf(v.PlanetVolume), BitsOf(c.volume)) << c.what;
        EXPECT_EQ(BitsOf(v.PlanetDensity), BitsOf(c.density)) << c.what;
    }
}

TEST_F(ExerciseValuesTest, ConstantsAreTheNearestExtendedValues) {
    EXPECT_EQ(BitsOf(GravitationalConstant), BitsOf(NearestExtended("6.67e-11")));
    EXPECT_EQ(BitsOf(VolumeFactor), BitsOf(NearestExtended("2.355")));
    EXPECT_EQ(BitsOf(AnswerTolerance), BitsOf(NearestExtended("0.05")));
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
