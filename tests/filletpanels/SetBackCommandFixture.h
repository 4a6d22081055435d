// What the corner setback command's tests share: an edge fillet with corners of three and two
// setbacks and a chamfer with one of two, the command started on the first blend of either, and
// the corners' distances read back.
#pragma once

#include <vector>

#include "FilletHandleFixture.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "qar/knowledge.h"

class SetBackCommandFixture : public FilletHandleTest {
 protected:
  using Values = std::vector<double>;

  void SetUp() override;
  void TearDown() override;
  // Made by its class name on the first blend of feature, with the parameter given, and started.
  void Start(const QARISpecObject_var& feature, const char* kind, const QARIQvoParm_var& parameter = nullptr);
  static QARListValQARIQvoParm_var Corners(QARISpecObject_var feature);
  static Values Distances(const QARISpecObject_var& feature);

  QARISpecObject_var fillet;
  QARISpecObject_var chamfer;
  QARPrtModifySetBackCom* command = nullptr;
};
