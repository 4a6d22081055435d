// Math: vectors and directions, planes and axes, transformations composed, inverted and classified,
// and their single-precision matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "math_test_support.h"
#include "qar/mathematics.h"
#include "testkit/QARSessionTest.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using mathtest::near;

class MathTest : public QARSessionTest {};

TEST_F(MathTest, VectorsNormaliseCrossAndTestParallelism) {
  QARMathVector zero;
  zero.Normalize();
  EXPECT_EQ(zero, QARMathVector(1, 0, 0)) << "a zero vector normalises to (1, 0, 0)";
  EXPECT_TRUE(near(QARMathDirection(0, 3, 4), {0, 0.6, 0.8}));
  EXPECT_EQ(QARMathVector(1, 0, 0) ^ QARMathVector(0, 1, 0), QARMathVector(0, 0, 1));
  EXPECT_EQ(QARMathVector(1, 2, 3) * QARMathVector(4, 5, 6), 32.0);
  EXPECT_TRUE(QARMathVector(1, 1, 0).IsParallel({-2, -2, 0}));
  EXPECT_FALSE(QARMathVector(1, 1, 0).IsParallel({1, 0, 0}));
  EXPECT_EQ(Distance({0, 0, 0}, {3, 4, 0}), 5.0);
}

TEST_F(MathTest, PlanesAreOrthonormalFramesThatProjectPoints) {
  // The second direction given is corrected into the plane's frame.
  const QARMathPlane plane({0, 0, 5}, {2, 0, 0}, {1, 1, 0});
  EXPECT_TRUE(near(plane.GetSecondDirection(), {0, 1, 0}));
  EXPECT_TRUE(near(plane.GetNormal(), {0, 0, 1}));
  EXPECT_TRUE(near(plane.Projection({3, 4, 9}), {3, 4, 5}));
  EXPECT_DOUBLE_EQ(plane.SignedDistance({3, 4, 9}), 4.0);
  double u = 0, v = 0;
  plane.GetParams({3, 4, 9}, u, v);
  EXPECT_DOUBLE_EQ(u, 3.0);
  EXPECT_DOUBLE_EQ(v, 4.0);
  const QARMathAxis axis = GetMathAxisFromMathPlane(plane);
  EXPECT_TRUE(near(axis.GetThirdDirection(), plane.GetNormal()));
}

TEST_F(MathTest, TransformationsComposeInvertAndAreClassified) {
  const QARMathLine zThroughX1({1, 0, 0}, QARMathDirection(0, 0, 1));
  const QARMathTransformation quarter = QARMathTransformation::Rotation(zThroughX1, kPi / 2);
  EXPECT_TRUE(near(quarter * QARMathPoint(2, 0, 0), {1, 1, 0}));
  EXPECT_TRUE(near(quarter * QARMathVector(1, 0, 0), {0, 1, 0})) << "vectors are only rotated";

  const QARMathTransformation moved = QARMathTransformation(QARMathVector(0, 0, 7)) * quarter;
  EXPECT_TRUE(near(moved * QARMathPoint(2, 0, 0), {1, 1, 7})) << "the right-hand factor applies first";
  EXPECT_TRUE((moved.Inverse() * moved).IsIdentity());
  EXPECT_TRUE(near(moved.Inverse() * QARMathPoint(1, 1, 7), {2, 0, 0}));

  double angle = 0;
  EXPECT_TRUE(quarter.IsRotation(angle));
  EXPECT_NEAR(angle, kPi / 2, 1e-9);
  EXPECT_FALSE(QARMathTransformation(QARMathVector(1, 2, 3)).IsRotation(angle)) << "a translation turns nothing";

  const QARMathTransformation mirror = QARMathTransformation::Reflection(QARMathPlane({0, 0, 2}, {1, 0, 0}, {0, 1, 0}));
  EXPECT_TRUE(mirror.IsReflection());
  EXPECT_FALSE(mirror.IsRotation(angle));
  EXPECT_TRUE(near(mirror * QARMathPoint(1, 1, 5), {1, 1, -1}));

  EXPECT_EQ(QARMathTransformation::FromCoefficients(moved.GetCoefficients()).GetCoefficients(),
            moved.GetCoefficients());
  const QAR4x4Matrix matrix(moved);
  const QARMathPointf p = matrix.Apply(QARMathPointf(2.0f, 0.0f, 0.0f));
  EXPECT_NEAR(p.x, 1.0f, 1e-6f);
  EXPECT_NEAR(p.y, 1.0f, 1e-6f);
  EXPECT_NEAR(p.z, 7.0f, 1e-6f);
  EXPECT_FLOAT_EQ(matrix.Get(2, 3), 7.0f);
}

}  // namespace
