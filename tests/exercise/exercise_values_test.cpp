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
        {1, 1, 1, "14992503748,1259", "4,18666666666667", "3581012041,74983"},
        {6400000, 6400000, 7900, "5,98836581709145E24", "1,09750954666667E21", "5456,32230287126"},
        {1, 2, 1, "14992503748,1259", "33,4933333333333", "447626505,218728"},
        {7000000, 6400000, 7500, "5,90329835082459E24", "1,09750954666667E21", "5378,81275725935"},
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
         0x1.feb3281dee1adp+365, 0x1.0bf258bf258bfp+2, 0x1.e7ee05b780061p+363},
        // V * (V * r) / G gives 0x1.ee6c84bd469efp+42.
        {"(V * V) * r", 11.9, 1, 6.9,
         0x1.ee6c84bd469fp+42, 0x1.0bf258bf258bfp+2, 0x1.d861286691bd7p+40},
        // V * V * r / G taken exactly and rounded once, or (V * V) * (r / G),
        // gives 0x1.bce3570452e71p+41.
        {"each step rounded to extended", 1.8, 1, 11.9,
         0x1.bce3570452e72p+41, 0x1.0bf258bf258bfp+2, 0x1.a90d61cff3e5p+39},
        // 314/75 * (R * R * R), the exact product of the factor and R^3, the
        // exact 314/75 * R^3, steps in double, and a factor of 4/3 rounded first
        // and then multiplied by 3.14 all give 0x1.43b1cf36d6f2cp+17.
        {"((314/75 * R) * R) * R", 1, 34.081, 1,
         0x1.becfb9e2101ebp+33, 0x1.43b1cf36d6f2bp+17, 0x1.615e8b15ff0cdp+16},
        // A double division of the stored values, or an extended one of the
        // unrounded mass and volume, gives 0x1.6276e39ab8ec1p+36.
        {"stored mass / stored volume in extended", 1, 1.9, 13.5,
         0x1.3e1762152ff9ep+41, 0x1.cb7627ec1ee93p+4, 0x1.6276e39ab8ec2p+36},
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
    // 314/75: one correctly rounded division, and the bits worked out in exact
    // rational arithmetic; 4/3 rounded and then times 3.14 ends in ...92d instead.
    EXPECT_EQ(BitsOf(VolumeFactor), BitsOf(CheckedDiv(314, 75)));
    EXPECT_EQ(BitsOf(VolumeFactor), (ExtendedBits{0x85f92c5f92c5f92c, 0x4001}));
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
    EXPECT_EQ(FormatNumber(negative_radius.PlanetVolume, ','), "-33,4933333333333");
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
