// Graphic properties of the model's objects: the show attribute and colour (QARIGraphicProperties),
// the visual properties of a kind read and applied along a path (QARIVisProperties with
// QARVisPropertiesValues), temporary properties of faces and features (QARIMmiTemporaryVisProperties),
// and the notifier that tells the views a show state changed (QARIMMNotifier). Features, tools and
// featurized cells answer them all; B-rep accesses (QARIRSur...) answer the temporary properties.
// The show attribute, colour and visual properties are bookkeeping attributes of the spec object
// (undone with the model); temporary properties and notifications are kept by the visualization.
#pragma once

#include <string>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/path.h"

// The show attribute.
enum QARShowAttr : int {
  QARShow = 0,    // shown
  QARNoShow = 1,  // hidden
};

class QARIGraphicProperties : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIGraphicProperties)
 public:
  virtual HRESULT GetShowAttr(QARShowAttr& show) = 0;
  virtual HRESULT SetShowAttr(QARShowAttr show) = 0;
  // The object's colour, 0 to 255 each; white until one is set.
  virtual HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) = 0;
  virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue) = 0;
};
using QARIGraphicProperties_var = QARHandle<QARIGraphicProperties>;

// Tells the views that the show state of the object changed: 0 after hiding it, 1 after showing it.
class QARIMMNotifier : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMMNotifier)
 public:
  virtual HRESULT Notify(int shown) = 0;
};
using QARIMMNotifier_var = QARHandle<QARIMMNotifier>;

// What QARIMMNotifier was told in this session, in order: the object's name and the value.
struct QARMMNotifierRecord {
  std::string object;
  int shown;
};
const std::vector<QARMMNotifierRecord>& QARGetMMNotifierRecords();

// Visual property values: pick attribute, opacity and colour, each applied only when it was set
// (a read sets them all).
class QARVisPropertiesValues {
 public:
  // 1 the object can be picked, 0 it cannot.
  void SetPickAttr(int pick);
  // 0 transparent to 255 opaque; the flag is the host's and has no meaning here.
  void SetOpacity(int opacity, int flag = 0);
  void SetColor(int red, int green, int blue, int flag = 0);

  bool HasPickAttr() const { return hasPick_; }
  bool HasOpacity() const { return hasOpacity_; }
  bool HasColor() const { return hasColor_; }
  int GetPickAttr() const { return pick_; }
  int GetOpacity() const { return opacity_; }
  void GetColor(int& red, int& green, int& blue) const;
  // Nothing set.
  bool IsEmpty() const { return !hasPick_ && !hasOpacity_ && !hasColor_; }

 private:
  bool hasPick_ = false, hasOpacity_ = false, hasColor_ = false;
  int pick_ = 1, opacity_ = 255;
  int rgb_[3] = {255, 255, 255};
};

// The kinds of visual properties an object keeps apart: those of its faces and those of the
// object as a whole. Each kind starts pickable, opaque and white.
enum QARVisPropertyType : int {
  QARVPMesh = 1,
  QARVPGlobal = 8,
};

class QARIVisProperties : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIVisProperties)
 public:
  // Reads the properties of a kind (all of them) of the object at the leaf of path. E_INVALIDARG
  // when path is null or does not end at the object.
  virtual HRESULT GetPropertiesAtt(QARVisPropertiesValues& values, QARVisPropertyType type, QARPathElement* path) = 0;
  // Applies the values set in values to the properties of a kind. The last argument is the host's
  // (1: the change is shown at once).
  virtual HRESULT SetPropertiesAtt(const QARVisPropertiesValues& values, QARVisPropertyType type, QARPathElement* path,
                                   int flag = 1) = 0;
};
using QARIVisProperties_var = QARHandle<QARIVisProperties>;

// Properties shown for the time of a command, over the object's own.
class QARIMmiTemporaryVisProperties : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiTemporaryVisProperties)
 public:
  // Shows the values set in values over the object's properties (the two integers are the
  // host's: 0 and 1).
  virtual HRESULT SetTemporaryVisProperties(const QARVisPropertiesValues& values, int option = 0, int flag = 1) = 0;
  // Shows the object's own properties again.
  virtual HRESULT ResetTemporaryVisProperties(int flag = 1) = 0;
  // The temporary values shown: S_OK, or S_FALSE (values empty) when there are none.
  virtual HRESULT GetTemporaryVisProperties(QARVisPropertiesValues& values) = 0;
};
using QARIMmiTemporaryVisProperties_var = QARHandle<QARIMmiTemporaryVisProperties>;
