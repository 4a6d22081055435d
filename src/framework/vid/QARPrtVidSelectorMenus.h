// The context menus of the selector fields of the sketch-based widget panels (pad and pocket,
// shaft and groove): which shape-design items each field offers, so that the user can create the
// element to select (a sketch, a line, a plane, a surface) or reach the profile's definition
// without leaving the panel. The host runs the chosen item; the panels only choose the items.
#pragma once

#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"

class QARPrtVidSelectorMenus {
 public:
  // The profile field's menu, on selector: every item when the profile is empty or starts with a
  // sketch (or a featurized edge of one), else every item but "QARZVNGoToProfileDefMenu". A null
  // selector, or a profile without an element list, leaves the menu as it was.
  static void SetProfileMenu(QARKstVidSelector* selector, const QARISpecObject_var& profile);
  // The profile field's items: the sketches, the stacked sketch, the way to the profile's
  // definition when withGoToProfile, the operations, and the fill item when withFill.
  static const QARGuiContextualMenuData& ProfileMenu(bool withGoToProfile, bool withFill);
  // A centre-curve field's items: the profile field's sketches, lines, then its operations.
  static QARGuiContextualMenuData CenterCurveMenu();
  // Whether a profile starting with element is drawn on a sketch (its definition can be reached).
  static bool IsOnSketch(const QARISpecObject_var& element);

  // The direction field's menu: lines, the plane and the reference axes, plus the item that
  // gives back the default (normal) direction when withDefaultSelection.
  static QARGuiContextualMenuData DirectionMenu(bool withDefaultSelection);
  // The revolution axis field's menu: lines and the reference axes, plus the item that clears the
  // field when withRemove (an axis element is shown).
  static QARGuiContextualMenuData AxisMenu(bool withRemove);
  // A limit's element field: before a type is chosen (surfaces and planes), for an up-to-plane
  // limit (planes only) and for an up-to-surface limit (surfaces only).
  static QARGuiContextualMenuData LimitMenu();
  static QARGuiContextualMenuData PlaneMenu();
  // The plane item and the reference planes, global then local, without the planes' browser.
  static QARGuiContextualMenuData ReferencePlanesMenu();
  // The reference axes, global then local, and the compass direction.
  static QARGuiContextualMenuData ReferenceAxesMenu();
  static QARGuiContextualMenuData SurfaceMenu();

  // What a field offers on the element it shows: centre the view on it, reframe, swap its
  // visibility, open its properties, and the other selections.
  static QARGuiContextualMenuData SelectedElementMenu();
  // The item that takes the shown element out of a field.
  static QARGuiContextualMenuData RemoveMenu();
};
