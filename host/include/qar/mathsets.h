// Sets of points and of vectors: the host's resizable, 0-based containers of geometric values,
// which an object that shows several arrows or markers keeps one entry per item in.
#pragma once

#include <cstddef>
#include <vector>

#include "qar/mathematics.h"

class QARMathSetOfPoints {
 public:
  QARMathSetOfPoints() = default;
  explicit QARMathSetOfPoints(int count) { Resize(count); }

  int GetNumberOfPoints() const { return static_cast<int>(points_.size()); }
  // Entries past the new count are dropped; new ones are at the origin.
  void Resize(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // index runs from 0 to GetNumberOfPoints() - 1.
  void SetPoint(const QARMathPoint& point, int index) { points_.at(static_cast<size_t>(index)) = point; }
  const QARMathPoint& GetPoint(int index) const { return points_.at(static_cast<size_t>(index)); }

 private:
  std::vector<QARMathPoint> points_;
};

class QARMathSetOfVectors {
 public:
  QARMathSetOfVectors() = default;
  explicit QARMathSetOfVectors(int count) { Resize(count); }

  int GetNumberOfVectors() const { return static_cast<int>(vectors_.size()); }
  // Entries past the new count are dropped; new ones are null vectors.
  void Resize(int count) { vectors_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // index runs from 0 to GetNumberOfVectors() - 1.
  void SetVector(const QARMathVector& vector, int index) { vectors_.at(static_cast<size_t>(index)) = vector; }
  const QARMathVector& GetVector(int index) const { return vectors_.at(static_cast<size_t>(index)); }

 private:
  std::vector<QARMathVector> vectors_;
};

// A grid of vectors with a first and a second size: vector (i, j), 0 <= i < first size and
// 0 <= j < second size.
class QARMathGridOfVectors {
 public:
  QARMathGridOfVectors(int firstSize, int secondSize)
      : first_(firstSize > 0 ? firstSize : 0),
        second_(secondSize > 0 ? secondSize : 0),
        vectors_(static_cast<size_t>(first_) * static_cast<size_t>(second_)) {}

  int GetFirstSize() const { return first_; }
  int GetSecondSize() const { return second_; }
  void SetVector(int i, int j, const QARMathVector& vector) { vectors_.at(Index(i, j)) = vector; }
  const QARMathVector& GetVector(int i, int j) const { return vectors_.at(Index(i, j)); }

 private:
  size_t Index(int i, int j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(first_) + static_cast<size_t>(i);
  }
  int first_, second_;
  std::vector<QARMathVector> vectors_;
};
