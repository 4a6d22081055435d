// Patterns as the part-design library presents them: the pattern's common view (its items, the
// grid of its positions, their transformations, its site of instance states), the pattern object
// (its item list), the site, the rectangular pattern with its unequal spacings, the part's factory
// of patterns, the pattern services and the automation objects the journal names.
#pragma once

#include <functional>
#include <vector>

#include "qar/features/facades.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/mathematics.h"
#include "qar/mathsets.h"

// ---------------------------------------------------------------------------------------------
// Late types
// ---------------------------------------------------------------------------------------------
// "Pattern" (under "ShapeFeature"), "RectPattern", "CircPattern" and "UserPattern" under it; the
// site of a pattern is a "PatternSite" the pattern holds ("Site").
inline constexpr const char* QARPatternType = "Pattern";
inline constexpr const char* QARRectPatternType = "RectPattern";
inline constexpr const char* QARCircPatternType = "CircPattern";
inline constexpr const char* QARUserPatternType = "UserPattern";
inline constexpr const char* QARPatternSiteType = "PatternSite";
// The generation tool a pattern that keeps its items' definitions holds (QARIPrtPatternObj).
inline constexpr const char* QARPatternGenerToolType = "PatternGenerTool";

// ---------------------------------------------------------------------------------------------
// The site: the table of instance states
// ---------------------------------------------------------------------------------------------
// States by grid indices (i, j), 0-based: 0 inactive, 1 active as built, 2 activated; 3 and 5 are
// the host's own (3 simplified away, 5 left out by a stagger). An entry never written, or reset
// with -1, reads -1. Every reading and writing runs between the opening pair (Open, then
// OpenAccess) and Close(1); outside it the table answers -1 and refuses writes (E_FAIL).
class QARIPrtSite : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSite)
 public:
  virtual HRESULT Open() = 0;
  virtual HRESULT OpenAccess() = 0;
  virtual HRESULT Close(int mode) = 0;
  virtual int GetInstanceState(int i, int j) = 0;
  virtual HRESULT SetInstanceState(int i, int j, int state) = 0;
  // Brings instance (i, j) back in step with the pattern's grid: an entry outside the grid is
  // reset. S_OK, or E_FAIL outside the grid.
  virtual HRESULT Resynchronize(int i, int j) = 0;
  // How many openings are not closed yet: the test's side of the pairing.
  virtual int GetOpenCount() = 0;
};
using QARIPrtSite_var = QARHandle<QARIPrtSite>;

// The site's states as its object holds them: one typed attribute ("States") of the site, a table
// by rows, so that reading or writing one state costs the same however many the site holds. Each
// change is recorded and undone like an attribute's; a table another object holds too (a copy of
// the site) is copied before the site changes it.
class QARPatternSiteStates : public QARBaseUnknown {
 public:
  explicit QARPatternSiteStates(const QARSpecObject* owner) : owner_(owner) {}
  const QARSpecObject* GetOwner() const { return owner_; }
  // -1 for an entry never written or reset.
  int Get(int i, int j) const;
  void Set(int i, int j, int state);
  // Every entry that reads other than -1, row by row (j, then i).
  void ForEach(const std::function<void(int i, int j, int state)>& visit) const;
  QARPatternSiteStates* CopyFor(const QARSpecObject* owner) const;

 private:
  const QARSpecObject* owner_;
  std::vector<std::vector<signed char>> rows_;
};

// ---------------------------------------------------------------------------------------------
// The common view of a pattern
// ---------------------------------------------------------------------------------------------
// The item ("ItemToCopy", null: the current solid, the body's shape before the pattern); in list
// mode ("ListMode") the pattern repeats the list of items of its pattern object ("Items").
// Keep mode ("KeepSpec", 1: the copies keep their items' own definitions), context code ("ContextCode",
// 0 part, 1 shape, 4 volume, 5 functional), preview mode ("PreviewMode"), result flag
// ("ResultFlag").
class QARIPrtPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPattern)
 public:
  virtual QARISpecObject_var GetItemToCopy() = 0;
  // The items: the list in list mode, else the item to copy alone (none for the current solid).
  virtual QARListValQARISpecObject_var GetItems() = 0;
  virtual int IsListMode() = 0;
  virtual HRESULT SetListMode(int on) = 0;
  // Whether the pattern repeats a list of items (the list flag): list mode with a list.
  virtual bool GetListFlag() = 0;
  // The current-solid flag: whether the pattern works on the current solid.
  virtual HRESULT GetCurrentSolidFlag(bool& flag) = 0;
  virtual int GetKeepSpecMode() = 0;
  virtual HRESULT SetKeepSpecMode(int mode) = 0;
  virtual int GetContextCode() = 0;
  // Where the item stands: the centre of its body (of the current solid's), the origin without.
  virtual HRESULT GetReferencePoint(QARMathPoint& point) = 0;
  // A new grid (the caller deletes it) of the pattern's positions: vector (i, j) moves the item to
  // position (i, j); null when the pattern has no direction to lay them along.
  virtual QARMathGridOfVectors* GetGridOfVectors() = 0;
  virtual QARMathTransformation GetGlobalTransformation() = 0;
  // The own transformation of position (i, j): the pattern's rotation about the item, none
  // (answer false) without one.
  virtual bool GetInstanceTransformation(int i, int j, QARMathTransformation& transformation) = 0;
  // The grid indices of the k-th position, k from 1, the first index running fastest; E_FAIL past
  // the last.
  virtual HRESULT GetPositionIndices(int k, int& i, int& j) = 0;
  virtual bool GetPreviewMode() = 0;
  virtual HRESULT SetPreviewMode(bool mode) = 0;
  virtual int GetResultFlag() = 0;
  virtual HRESULT SetResultFlag(int flag) = 0;
  // The features whose geometry the preview simplifies, with the counts of the two directions
  // past which it does ("SimplificationList", empty in a new pattern).
  virtual HRESULT GetSimplificationList(QARListValQARISpecObject_var& features, int& first, int& second) = 0;
  virtual bool ForbidsExplode() = 0;
  // An item the pattern holds is taken out; any other is added (in list mode to the list,
  // otherwise it becomes the item to copy).
  virtual HRESULT ToggleItem(const QARISpecObject_var& item) = 0;
  virtual QARISpecObject_var GetSite() = 0;
};
using QARIPrtPattern_var = QARHandle<QARIPrtPattern>;

// The pattern object: the item and the item list.
class QARIPrtPatternObj : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternObj)
 public:
  virtual QARISpecObject_var GetItem() = 0;
  virtual QARListValQARISpecObject_var GetItemList() = 0;
  virtual HRESULT SetItemToCopy(const QARISpecObject_var& item) = 0;
  virtual HRESULT AppendToList(const QARISpecObject_var& item) = 0;
  // Takes item out of the list (notify: tell the pattern); E_FAIL when it is not there.
  virtual HRESULT RemoveFromList(const QARISpecObject_var& item, bool notify) = 0;
  virtual HRESULT EmptyList() = 0;
  // Whether the item is a user-defined feature instance ("UserFeature").
  virtual bool IsUDF() = 0;
  // The host's first query: true when the pattern repeats a pattern as a whole.
  virtual bool GetFirstQuery() = 0;
  // The host's list test: true when the list is the pattern's own result.
  virtual bool GetListTest() = 0;
  // The generation tool: the object list that makes the copies keep their items' definitions,
  // which the pattern holds under "PatternGenerTool" (null: none). Setting one gives it to the
  // pattern; null takes the one held away.
  virtual QARISpecObject_var GetGenerTool() = 0;
  virtual HRESULT SetGenerTool(const QARISpecObject_var& tool) = 0;
};
using QARIPrtPatternObj_var = QARHandle<QARIPrtPatternObj>;

// The grid view of a pattern: the indices of the item's position (its rows, 1-based, minus one).
class QARIPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPattern)
 public:
  virtual HRESULT GetGridIndices(int& i, int& j) = 0;
};
using QARIPattern_var = QARHandle<QARIPattern>;

// ---------------------------------------------------------------------------------------------
// The rectangular pattern ("RectPattern")
// ---------------------------------------------------------------------------------------------
// Each direction d (1, 2) has its reference ("FirstDirection", "SecondDirection": a line, an edge
// feature or a plane, whose first and second axes give directions 1 and 2), its orientation (true
// along the reference), its parameters: instance count ("Number<d>", integer, 2 in a new
// pattern), spacing ("Step<d>", length, 20mm), length ("Length<d>", length, made by the panels),
// row of the item ("Row<d>", integer, 1), and its driving mode ("Mode<d>": 0 count and spacing,
// 1 count and length, 2 spacing and length, 3 unequal spacing). The unequal spacings of a
// direction are its list of length parameters, entry 1 first.
class QARIRectPatt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRectPatt)
 public:
  virtual QARISpecObject_var GetItem() = 0;
  virtual HRESULT SetItem(const QARISpecObject_var& item) = 0;
  virtual HRESULT GetItemPosition(QARMathPoint& position) = 0;

  // Along x (the first) or y (the second) while the direction has no reference.
  virtual QARMathDirection GetFirstDirection() = 0;
  virtual QARMathDirection GetSecondDirection() = 0;
  virtual bool GetFirstOrientation() = 0;
  virtual bool GetSecondOrientation() = 0;
  virtual HRESULT SetFirstOrientation(bool along) = 0;
  virtual HRESULT SetSecondOrientation(bool along) = 0;
  virtual QARISpecObject_var GetFirstDirectionReference() = 0;
  virtual QARISpecObject_var GetSecondDirectionReference() = 0;
  virtual HRESULT SetFirstDirection(const QARISpecObject_var& reference) = 0;
  virtual HRESULT SetSecondDirection(const QARISpecObject_var& reference) = 0;

  virtual int GetInstanceCount(int direction) = 0;
  virtual double GetSpacing(int direction) = 0;
  virtual double GetLength(int direction) = 0;
  virtual int GetRow(int direction) = 0;
  virtual int GetSpacingMode(int direction) = 0;
  virtual HRESULT SetSpacingMode(int direction, int mode) = 0;
  virtual QARIQvoParm_var GetCountParameter(int direction) = 0;
  virtual QARIQvoParm_var GetSpacingParameter(int direction) = 0;
  virtual QARIQvoParm_var GetRowParameter(int direction) = 0;
  virtual QARIQvoParm_var GetLengthParameter(int direction) = 0;
  virtual HRESULT SetLengthParameter(int direction, const QARIQvoParm_var& parameter) = 0;
  virtual QARIQvoParm_var GetRotationAngleParameter() = 0;

  // The layout options: a staggered layout (every other row shifted by the stagger step along the
  // stagger kind's direction, 1 or 2: the odd rows of the other direction, counted from 0, move,
  // and the positions of GetGridOfVectors follow), its step kept at half the second spacing (half
  // step), the
  // instances of the second direction as many as the first's (identical instances) and the
  // simplified geometry of the preview.
  virtual HRESULT IsStaggered(bool& staggered) = 0;
  virtual HRESULT SetStaggered(bool staggered) = 0;
  virtual int GetStaggerKind() = 0;
  // E_INVALIDARG for a kind other than 1 or 2.
  virtual HRESULT SetStaggerKind(int kind) = 0;
  virtual QARIQvoParm_var GetStaggerStepParameter() = 0;
  virtual HRESULT SetStaggerStepParameter(const QARIQvoParm_var& parameter) = 0;
  virtual double GetStaggerStep() = 0;
  virtual int GetHalfStep() = 0;
  // E_FAIL for 1 on a pattern that is not staggered.
  virtual HRESULT SetHalfStep(int on) = 0;
  virtual int GetIdenticalInstances() = 0;
  // E_FAIL for 1 while a direction is driven by spacing and length (mode 2).
  virtual HRESULT SetIdenticalInstances(int on) = 0;
  virtual bool GetSimplifiedGeometry() = 0;
  virtual HRESULT SetSimplifiedGeometry(bool on) = 0;
  // The design intent is the copies keeping their items' own definitions (the keep-specification
  // mode of QARIPrtPattern).
  virtual int GetDesignIntent() = 0;
  virtual QARISpecObject_var GetSite() = 0;
  virtual QARMathGridOfVectors* GetGridOfVectors() = 0;
  // Values stored by name at OK for the next pattern: the session keeps them, not the model.
  virtual HRESULT SetNamedValue(const QARUnicodeString& name, int value) = 0;
  virtual HRESULT SetNamedRealValue(const QARUnicodeString& name, double value) = 0;
  virtual HRESULT GetNamedRealValue(const QARUnicodeString& name, double& value) = 0;
};
using QARIRectPatt_var = QARHandle<QARIRectPatt>;

// The unequal spacings of a rectangular pattern, entries 1-based per direction.
class QARIPrtPattSpacing : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPattSpacing)
 public:
  virtual HRESULT GetListSize(int& size, int direction) = 0;
  virtual QARIQvoParm_var GetSpacingParameter(int k, int direction) = 0;
  virtual double GetValue(int k, int direction) = 0;
  virtual HRESULT SetValue(int k, int direction, double value) = 0;
  // Adds entries (0.0) up to size.
  virtual HRESULT SetListSize(int size, int direction) = 0;
  virtual HRESULT RemoveEntry(int k, int direction) = 0;
  // The entry index of parameter in direction's list through index (0 when it is none); a
  // negative status only for a null parameter.
  virtual HRESULT GetSpacingIndex(QARBaseUnknown* parameter, int& index, int direction) = 0;
};
using QARIPrtPattSpacing_var = QARHandle<QARIPrtPattSpacing>;

// ---------------------------------------------------------------------------------------------
// The circular pattern ("CircPattern")
// ---------------------------------------------------------------------------------------------
// Copies its item about an axis: direction 1 is the radial one (the circles of the crown),
// direction 2 the angular one (the instances about the axis). The axis is given by its reference
// ("AxialReference": a line, an edge feature, or a plane or face whose normal it is), optionally
// through a centre point ("RotationCenter"); a curved support gives its own axis direction
// ("RotationDirection"). Parameters: circle count ("Number1", integer, 1), instance count
// ("Number2", integer, 4), circle spacing ("Step1", length, 20mm), angular spacing ("Step2",
// angle, 45deg), crown thickness ("Length1", length) and total angle ("Length2", angle), the
// item's rows ("Row1" radial, "Row2" angular, integers from 1), the item's rotation angle
// ("RotationAngle") and the stagger step ("StaggerStep", angle, 10deg; the panels make one for a
// pattern without).
// Angles are stored in degrees. Modes ("AxialMode", "RadialMode", -1 until written): angular 0
// instances and total angle, 1 instances and spacing, 2 spacing and total angle, 3 complete
// crown, 4 unequal spacing (one angle parameter per instance, "Spacings2", entry 1 first);
// radial 0 circles and crown thickness, 1 circles and spacing, 2 spacing and crown thickness.
// Flags: "RotationOrientation" (1 about the axis as it points), "RadialAlignment" (1 the copies
// turn with their position), "Staggered", "HalfStep", "SimplifiedGeometry"; its design intent is
// the common view's keep mode ("KeepSpec").
class QARICircPatt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICircPatt)
 public:
  virtual QARISpecObject_var GetItem() = 0;
  virtual HRESULT SetItem(const QARISpecObject_var& item) = 0;
  virtual HRESULT GetItemPosition(QARMathPoint& position) = 0;

  virtual QARISpecObject_var GetAxialReference() = 0;
  virtual HRESULT SetAxialReference(const QARISpecObject_var& reference) = 0;
  virtual HRESULT SetRotationDirection(const QARMathDirection& direction) = 0;
  virtual QARISpecObject_var GetRotationCenter() = 0;
  // Null removes the centre.
  virtual HRESULT SetRotationCenter(const QARISpecObject_var& center) = 0;
  virtual bool GetRotationOrientation() = 0;
  virtual HRESULT SetRotationOrientation(bool along) = 0;
  virtual bool GetRadialAlignment() = 0;
  virtual HRESULT SetRadialAlignment(bool aligned) = 0;
  // The axis (its third direction the rotation axis), its origin and the plane of rotation's U
  // (from the axis towards the item) and V (the way instances follow one another); E_FAIL
  // without an axial reference.
  virtual HRESULT GetAxisFrame(QARMathAxis& axis, QARMathPoint& origin, QARMathDirection& u, QARMathDirection& v) = 0;

  virtual int GetCircleCount() = 0;
  virtual int GetAngularCount() = 0;
  virtual double GetCircleSpacing() = 0;
  // Degrees.
  virtual double GetAngularSpacing() = 0;
  virtual double GetCrownThickness() = 0;
  virtual double GetTotalAngle() = 0;
  virtual int GetRowU() = 0;
  virtual int GetRowV() = 0;
  virtual int GetAngularMode() = 0;
  virtual HRESULT SetAngularMode(int mode) = 0;
  virtual int GetRadialMode() = 0;
  virtual HRESULT SetRadialMode(int mode) = 0;

  virtual QARIQvoParm_var GetCircleCountParameter() = 0;
  virtual QARIQvoParm_var GetAngularCountParameter() = 0;
  virtual QARIQvoParm_var GetCircleSpacingParameter() = 0;
  virtual QARIQvoParm_var GetAngularSpacingParameter() = 0;
  // Null on a pattern made before these parameters existed.
  virtual QARIQvoParm_var GetCrownThicknessParameter() = 0;
  virtual QARIQvoParm_var GetTotalAngleParameter() = 0;
  virtual QARIQvoParm_var GetRowUParameter() = 0;
  virtual QARIQvoParm_var GetRowVParameter() = 0;
  virtual QARIQvoParm_var GetRotationAngleParameter() = 0;
  virtual QARIQvoParm_var GetStaggerStepParameter() = 0;
  virtual HRESULT SetStaggerStepParameter(const QARIQvoParm_var& parameter) = 0;
  virtual double GetStaggerStep() = 0;
  // The relation that keeps the spacing of a complete crown at 360 degrees over the count
  // ("link"), null until made.
  virtual QARIQvoRelation_var GetCompleteCrownRelation() = 0;
  // The complete crown: the relation made when absent (turned on and evaluated when present) and
  // the total angle a full turn. E_FAIL without the count and spacing parameters.
  virtual HRESULT MakeCompleteCrown() = 0;

  virtual HRESULT IsStaggered(bool& staggered) = 0;
  virtual HRESULT SetStaggered(bool staggered) = 0;
  virtual int GetHalfStep() = 0;
  // E_FAIL for 1 on a pattern that is not staggered.
  virtual HRESULT SetHalfStep(int on) = 0;
  virtual int GetDesignIntent() = 0;
  virtual HRESULT SetDesignIntent(int on) = 0;
  virtual bool GetSimplifiedGeometry() = 0;
  virtual HRESULT SetSimplifiedGeometry(bool on) = 0;

  virtual QARISpecObject_var GetSite() = 0;
  // A new grid (the caller deletes it): first size the circles, second the instances; vector
  // (i, j) moves the item to circle i, instance j. Null without an axial reference.
  virtual QARMathGridOfVectors* GetGridOfVectors() = 0;
  // Values stored by name at OK for the next pattern: the session keeps them, not the model.
  virtual HRESULT SetNamedValue(const QARUnicodeString& name, int value) = 0;
  virtual HRESULT SetNamedRealValue(const QARUnicodeString& name, double value) = 0;
  virtual HRESULT GetNamedRealValue(const QARUnicodeString& name, double& value) = 0;
};
using QARICircPatt_var = QARHandle<QARICircPatt>;

// The unequal angular spacings of a circular pattern, entries 1-based, in degrees.
class QARIPrtCircPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtCircPattern)
 public:
  virtual HRESULT GetListSize(int& size) = 0;
  virtual QARIQvoParm_var GetSpacingParameter(int k) = 0;
  virtual double GetValue(int k) = 0;
  virtual HRESULT SetValue(int k, double value) = 0;
  // Adds entries (0 degrees) up to size.
  virtual HRESULT SetListSize(int size) = 0;
  virtual HRESULT RemoveEntry(int k) = 0;
  // The entry index of parameter (0 when it is none); E_INVALIDARG for a null one.
  virtual HRESULT GetSpacingIndex(QARBaseUnknown* parameter, int& index) = 0;
};
using QARIPrtCircPattern_var = QARHandle<QARIPrtCircPattern>;

// The circular pattern's attributes a new one is given by the part's factory.
void QARInitializeCircPattern(QARSpecObject& pattern);

// The user pattern ("UserPattern")
// ---------------------------------------------------------------------------------------------
// Its instances stand at the points its position elements give ("Positions": 3D points and
// zero-dimension results, sketches (the vertices of their wire), axis systems (their origin),
// geometrical sets (the points and axis systems below them)), placed relative to its reference
// point: the anchor's point ("Anchor": a point or an axis system's origin) when it has one, else
// the centre of the item's body. Instance 0 is the item itself; instance i (from 1) is the i-th
// point, in the order of the elements. The instance count ("Number", integer) is the number of
// points plus one as the definition command writes it; the pattern's instances follow the
// points, not the count. The keep-specification flag is the common view's keep mode.
class QARIUserPatt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIUserPatt)
 public:
  virtual QARISpecObject_var GetItem() = 0;
  // Null selects the current solid.
  virtual HRESULT SetItem(const QARISpecObject_var& item) = 0;
  virtual HRESULT GetReferencePoint(double& x, double& y, double& z) = 0;
  virtual QARListValQARISpecObject_var GetPositions() = 0;
  // The instance count's knowledge parameter.
  virtual QARIQvoParm_var GetInstanceCountParameter() = 0;
  virtual int GetCurrentCount() = 0;
  // The instances the positions give beyond the item: a point or an axis system one, a points
  // repetition or a geometrical set the points and axis systems it holds, a sketch the vertices of
  // its wire that do not stand where the item does (on the sketch's plane, within the part's
  // length tolerance).
  virtual int CountPositionInstances() = 0;
  // Each element already among the positions is taken out, every other one added; non-zero
  // when the list changed.
  virtual int ModifyPositionsList(const QARListValQARISpecObject_var& elements) = 0;
  // element becomes the single position element; non-zero when it is one.
  virtual int SetPositionElement(const QARISpecObject_var& element) = 0;
  virtual QARISpecObject_var GetAnchor() = 0;
  // Null removes the anchor.
  virtual HRESULT SetAnchor(const QARISpecObject_var& anchor) = 0;
  virtual QARISpecObject_var GetStep() = 0;
  virtual HRESULT SetStep(const QARISpecObject_var& step) = 0;
  virtual QARISpecObject_var GetSite() = 0;
  // A new grid (the caller deletes it) of one column: vector (i, 0) moves the item to instance i;
  // (0, 0) is the item itself.
  virtual QARMathGridOfVectors* GetGridOfVectors() = 0;
  virtual int GetDesignIntent() = 0;
  virtual HRESULT SetDesignIntent(int value) = 0;
  // 0 a solid's pattern; the host's 2 and 3 are its sheet-metal ones.
  virtual HRESULT GetKind(int& kind) = 0;
  // Values stored by name at OK for the next pattern: the session keeps them, not the model.
  virtual HRESULT SetNamedValue(const QARUnicodeString& name, int value) = 0;
  virtual HRESULT GetNamedValue(const QARUnicodeString& name, int& value) = 0;

  // The placement of the instances in space. The pattern's own axis system is its anchor when
  // that is an axis system (null otherwise); its origin point is its reference point. Its axis
  // systems are the position elements that are axis systems. Entry i of the transformation list
  // (0 the item itself, the identity) carries the item's frame (the own axis system's, or x, y, z
  // at the reference point) onto instance i's: an axis system's frame, or the same axes at a
  // point. The orientation value (0 until set) tells whether the instances keep the item's
  // orientation (0) or take their axis systems' (1); the host's definition panels do not show it.
  virtual QARISpecObject_var GetAxisSystem() = 0;
  virtual QARListValQARISpecObject_var GetAxisSystems() = 0;
  virtual HRESULT GetOrigin(QARMathPoint& origin) = 0;
  virtual HRESULT GetTransformationList(std::vector<QARMathTransformation>& transformations) = 0;
  virtual int GetOrientation() = 0;
  virtual HRESULT SetOrientation(int orientation) = 0;
};
using QARIUserPatt_var = QARHandle<QARIUserPatt>;

// A points repetition (the host's shape-design repetition of points along a curve), which a user
// pattern takes as a whole or a geometrical set holds. This host builds none: the interface is
// what the user pattern asks an element for.
class QARIZVNPointsRepetition : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNPointsRepetition)
 public:
  virtual int GetNumberOfPoints() = 0;
};
using QARIZVNPointsRepetition_var = QARHandle<QARIZVNPointsRepetition>;

// ---------------------------------------------------------------------------------------------
// The part's factory of patterns
// ---------------------------------------------------------------------------------------------
// A new rectangular pattern of item (null: the current solid) after the current feature of the
// part's current tool, made current, with its two references (either null), counts and spacings;
// null when the part refuses (QARPrtFactoryControl).
class QARIPrtPatternFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternFactory)
 public:
  virtual QARISpecObject_var CreateRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                               const QARISpecObject_var& second, int count1, int count2,
                                               double spacing1, double spacing2) = 0;
  // A circular or user pattern of item, with only its item and its context code so far: their own
  // parameters come with their definition commands.
  virtual QARISpecObject_var CreateCircPattern(const QARISpecObject_var& item) = 0;
  virtual QARISpecObject_var CreateUserPattern(const QARISpecObject_var& item) = 0;
};
using QARIPrtPatternFactory_var = QARHandle<QARIPrtPatternFactory>;

// ---------------------------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------------------------
class QARPrtPatternServices {
 public:
  // List mode on (1) or off (0): on, the item to copy goes into the list when the list is empty;
  // off, the list's first item becomes the item to copy and the list is emptied.
  static HRESULT SetOrUnSetGenerToolOnTheFly(const QARISpecObject_var& pattern, int on);
  // False when the list mixes shape-design geometry with other items.
  static bool IsNotAMixedWNBList(const QARListValQARISpecObject_var& items);

  // The user pattern's points. elements: the position elements list gives, in order (a points
  // repetition or a geometrical set gives the points and axis systems it holds, any other element
  // itself); extra: the vertices the sketches among them add beyond their own entry, 0 without.
  static HRESULT Compute3DUserPatternEltsFromList(const QARISpecObject_var& pattern,
                                                  const QARListValQARISpecObject_var& list,
                                                  QARListValQARISpecObject_var& elements, int& extra);
  // Appends the vertices (QARPoint) of element's body, or the point element is.
  static HRESULT GetListOfVerticesFromSpecBody(const QARISpecObject_var& element, QARListValQARBaseUnknown_var& points);

  // The values a new pattern starts from besides its factory's: its preview mode on and an empty
  // simplification list. E_INVALIDARG for what is no pattern.
  static HRESULT SetDefaultPatternValue(const QARISpecObject_var& pattern);
  // The items in the order a pattern of a list keeps them: each once, in their order in the part's
  // tree (an item the part does not hold last, in the order given), or in the order a test set.
  static HRESULT ManageListInput(const QARListValQARISpecObject_var& items, QARListValQARISpecObject_var& input);

  // The body of a user-defined feature instance: its own, else that of the last of its components
  // that has one (the instance's result); null without one.
  static QARBody_var GetBodyFromUDF(const QARISpecObject_var& instance);
  // Whether the user pattern places its instances in space: it has an axis system of its own.
  static bool IsThisUserPatternWith3DAxis(const QARIUserPatt_var& pattern);
  // The placement of instance i of a user pattern: with an orientation other than 0 and an entry i
  // in the list, that entry; otherwise transformation as it is.
  static HRESULT AffectTransfoWithOrientation(int i, int orientation,
                                              const std::vector<QARMathTransformation>& transformations,
                                              QARMathTransformation& transformation);
  // A test sets the order ManageListInput gives (before answers whether a comes before b), in
  // place of the tree's; an empty function gives the tree's back, and so does the session's reset.
  static void SetListInputOrder(std::function<bool(const QARSpecObject* a, const QARSpecObject* b)> before);
};

// ---------------------------------------------------------------------------------------------
// Pattern creation: the part factory's creations with their defaults, the move-validity check,
// the cloning of a list, the moving of copies
// ---------------------------------------------------------------------------------------------
// The creations of the pattern creation commands, arguments in the factory's order; each makes the
// pattern after the current feature and answers it (null when the part refuses,
// QARPrtFactoryControl). item null: the current solid. A list variant repeats the list (list mode
// on, the item the list's first); a surfacic one is made in the shape-design context (context
// code 1, else 0).
class QARIPrtPatternCreationFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternCreationFactory)
 public:
  // Circular: the axis and centre references (either null), the orientation, the counts of
  // circles and instances, the radial and angular (degrees) steps, the item's rows, its rotation
  // angle, the radial alignment, the complete crown.
  virtual QARISpecObject_var AddNewCircPattern(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                               const QARISpecObject_var& center, bool orientation, int circles,
                                               int instances, double radialStep, double angularStep, int rowRadial,
                                               int rowAngular, double rotationAngle, bool radialAlignment,
                                               bool completeCrown) = 0;
  virtual QARISpecObject_var AddNewCircPatternofList(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                                     const QARISpecObject_var& center, bool orientation, int circles,
                                                     int instances, double radialStep, double angularStep,
                                                     int rowRadial, int rowAngular, double rotationAngle,
                                                     bool radialAlignment, bool completeCrown,
                                                     const QARListValQARISpecObject_var& items) = 0;
  virtual QARISpecObject_var AddNewSurfacicCircPattern(const QARISpecObject_var& item, const QARISpecObject_var& axis,
                                                       const QARISpecObject_var& center, bool orientation, int circles,
                                                       int instances, double radialStep, double angularStep,
                                                       int rowRadial, int rowAngular, double rotationAngle,
                                                       bool radialAlignment, bool completeCrown) = 0;
  // Rectangular: the two direction references (either null), their orientations, the counts, the
  // steps, the item's rows and its rotation angle.
  virtual QARISpecObject_var AddNewRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                               const QARISpecObject_var& second, bool firstOrientation,
                                               bool secondOrientation, int count1, int count2, double step1,
                                               double step2, int row1, int row2, double rotationAngle) = 0;
  virtual QARISpecObject_var AddNewRectPatternofList(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                                     const QARISpecObject_var& second, bool firstOrientation,
                                                     bool secondOrientation, int count1, int count2, double step1,
                                                     double step2, int row1, int row2, double rotationAngle,
                                                     const QARListValQARISpecObject_var& items) = 0;
  virtual QARISpecObject_var AddNewSurfacicRectPattern(const QARISpecObject_var& item, const QARISpecObject_var& first,
                                                       const QARISpecObject_var& second, bool firstOrientation,
                                                       bool secondOrientation, int count1, int count2, double step1,
                                                       double step2, int row1, int row2, double rotationAngle) = 0;
  // User: the instance count, the position elements and the anchor (null: none).
  virtual QARISpecObject_var AddNewUserPattern(const QARISpecObject_var& item, int count,
                                               const QARListValQARISpecObject_var& positions,
                                               const QARISpecObject_var& anchor) = 0;
  virtual QARISpecObject_var AddNewUserPatternofList(const QARISpecObject_var& item, int count,
                                                     const QARListValQARISpecObject_var& positions,
                                                     const QARISpecObject_var& anchor,
                                                     const QARListValQARISpecObject_var& items) = 0;
  virtual QARISpecObject_var AddNewSurfacicUserPattern(const QARISpecObject_var& item, int count,
                                                       const QARListValQARISpecObject_var& positions,
                                                       const QARISpecObject_var& anchor) = 0;
};
using QARIPrtPatternCreationFactory_var = QARHandle<QARIPrtPatternCreationFactory>;

// Whether the features a pattern or a mirror produces (or the features of a list) may be moved
// where it puts them: false when they lie in more than one tool (a body or a geometrical set), when
// one of them or the feature it copies ("Source") works on the shape before it (a contextual
// feature: a pocket, a fillet) or a test marked it ("MoveRefused" not 0), or when a test refused
// the next checks (QARPrtMoveValidityControl) or every check. The target object is the one
// they would be moved into (null: where they are). True for an empty list.
class QARPrtMoveValidityServices {
 public:
  static bool CheckInputValidity(const QARListValQARISpecObject_var& features, const QARISpecObject_var& target);
  // A test makes the check refuse every list that is not empty from now on (until the session's
  // reset, or until it is set back).
  static void SetRefusedForTest(bool refused);
};
class QARPrtMoveValidityControl {
 public:
  static void RefuseNextChecks(int count = 1);
  // How many checks ran in this session.
  static int GetCheckCount();
};

// Copies of a list of features made together: each copy has its original's late type, a name
// counted in the part, its own attributes with parameters of its own, and, where it referred to
// another feature of the list, the copy of that one. The copies are free (in no tree). A feature
// whose copy a test refused (QARMechanicalCloneControl) makes the whole call fail (E_FAIL, no
// copies).
class QARMechanicalInstanciateServices {
 public:
  static HRESULT MechanicalCloneByList(const QARListValQARISpecObject_var& features,
                                       const QARISpecObject_var& container, int associations,
                                       QARListValQARISpecObject_var& copies);
};
class QARMechanicalCloneControl {
 public:
  // The next count calls fail, after acceptedFirst calls that succeed.
  static void RefuseNextClones(int count = 1, int acceptedFirst = 0);
};

// A pattern's moving of copies of its items: each feature of the list is placed by the
// transformation after the placement it had (its "Position", the identity without one); its body
// is made again at its new place (a sketch's plane and wire too).
class QARIMoveFamily : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMoveFamily)
 public:
  virtual HRESULT MoveFamily(const QARListValQARISpecObject_var& features, const QARMathTransformation& transformation,
                             QARListValQARISpecObject_var& moved, QARListValQARISpecObject_var& refused) = 0;
};
using QARIMoveFamily_var = QARHandle<QARIMoveFamily>;
// A feature whose direction can be turned back, as the explode of a mirror turns the direction of
// the copy the reflection laid: a prism reverses its direction (QARIPrism::ReverseDirection).
class QARIPrtInvDirection : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtInvDirection)
 public:
  virtual HRESULT InvertDirection() = 0;
};
using QARIPrtInvDirection_var = QARHandle<QARIPrtInvDirection>;
// The placement a feature was given by moves (the identity when it was never moved).
QARMathTransformation QARGetFeaturePlacement(const QARISpecObject_var& feature);

// What the explode of a pattern copies with its item: the sketches among its profile's elements,
// else among its inputs (the feature's favourite sketches), in order.
QARListValQARISpecObject_var QARGetFavoriteSketches(const QARISpecObject_var& feature);
// The same sketches, as a feature's shape properties give them to the design intent of a pattern
// (empty without properties).
QARListValQARISpecObject_var GiveMeYourFavoriteSketches(const QARIShapeFeatureProperties_var& properties);
// Every reference to from that the objects of its part hold (an attribute, or an entry of a
// list) is moved onto to (null: no object). E_INVALIDARG when from lies in no part.
HRESULT QARReplaceOnPointings(const QARISpecObject_var& from, const QARISpecObject_var& to);

// The shape classification of a feature as the pattern creation reads it: 1 for a feature that
// gives a solid (its solid test passes) and for a body with a result, 0 for any other (a sketch,
// a surface, a wire, an empty body).
int QARGetShapeClassification(const QARISpecObject_var& feature);

// ---------------------------------------------------------------------------------------------
// Automation
// ---------------------------------------------------------------------------------------------
// The automation objects of patterns ("put_ItemToCopy" on any pattern; the rectangular pattern's
// own entries), and of the dimension and integer parameters the pattern entries value.
class OrvekPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekPattern)
};
using OrvekPattern_var = QARHandle<OrvekPattern>;
class OrvekRectPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekRectPattern)
};
using OrvekRectPattern_var = QARHandle<OrvekRectPattern>;
// The circular pattern's own entries.
class OrvekCircPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekCircPattern)
};
using OrvekCircPattern_var = QARHandle<OrvekCircPattern>;
// The user pattern's automation object, which its creation entry returns.
class OrvekUserPattern : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekUserPattern)
};
using OrvekUserPattern_var = QARHandle<OrvekUserPattern>;
