/*
 * Sets the display modes and rulers of a depth handle, and turns its 3D form off when new_manip_3d
 * is zero.
 */
#include "threading/DepthHandle.h"

#include "qar/settings.h"

void SetUpDepthHandle(QARAuiTranslator& handle) {
  handle.Set2DVisuMode(-1, 0);
  handle.Set3DVisuMode(0, 0);
  if (!new_manip_3d) handle.Disable3D();
  handle.SetRulersVisibility(1);
  handle.SetRulersDeltaMode(0);
  handle.SetRulerSnapMode(1);
}
