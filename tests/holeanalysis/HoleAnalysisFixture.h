// What the hole analysis tests share: the box part with five holes on its top, one of each
// type with diameters 6, 8, 10, 12 and 14 mm and depths 5, 10, 15, 20 and 25 mm, in an open editor;
// the analysis started with the classic panel or the widget panel (the test's parameter); and what
// the user reads in either panel: the holes listed, the total and the count of each type.
#pragma once

#include <string>
#include <vector>

#include "holeanalysis/QARPrtCreateHoleAnalysisCom.h"
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"
#include "testkit/QARBoxPartUserTest.h"

class HoleAnalysisTest : public QARBoxPartUserTest, public ::testing::WithParamInterface<bool> {
 public:
  using Lines = std::vector<std::string>;

 protected:
  void SetUp() override;

  bool Widget() const { return GetParam(); }
  // The five holes, "Hole.1" (simple) to "Hole.5" (counterdrilled), after the pad in that order; the
  // pad stays the current feature. MakeHole inserts a hole after the current feature.
  void MakeHoles();
  QARSpecObject* MakeHole(const char* name, double x, int modelerType, double diameter, double depth);
  // The analysis started by its dictionary name with the panel of the test's generation.
  void Start();
  QARPrtModifyHoleAnalysisCom* Analysis() const;

  // The control names of the test's generation.
  const char* DiameterBox() const { return Widget() ? "MainDiameterChk" : "MainDiameterChkBx"; }
  const char* DepthBox() const { return Widget() ? "MainDepthChk" : "MainDepthChkBx"; }
  std::string MinDiameter() const { return Widget() ? "MinMainDiameter" : "MinDiameterParm"; }
  std::string MaxDiameter() const { return Widget() ? "MaxMainDiameter" : "MaxDiameterParm"; }
  std::string MinDepth() const { return Widget() ? "MinMainDepth" : "MinDepthParm"; }
  std::string MaxDepth() const { return Widget() ? "MaxMainDepth" : "MaxDepthParm"; }
  const char* List() const { return Widget() ? "ResultsTbl" : "TblContainerList"; }

  // What the panel shows: the holes listed (their names), the type texts of the rows, the total
  // label and the five counts.
  Lines Holes() const;
  Lines Types() const;
  std::string Total() const;
  Lines Counts() const;
  // The minimum and maximum of the diameter (or depth) range, as the panel gives them.
  std::vector<double> Range(bool diameter) const;

  // The keys of the messages shown, in order.
  static Lines ShownKeys();

  QARPrtCreateHoleAnalysisCom* launcher = nullptr;
};
