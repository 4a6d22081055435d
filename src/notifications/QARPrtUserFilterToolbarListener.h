// QARPrtUserFilterToolbarListener: how the edge fillet and chamfer commands follow the
// intersect-edge mode of the user selection filter. It reads the mode from the two intersect-edge
// settings of the part-infrastructure preferences, writes it there, and tells its owner command of
// every change of either setting with a QARPrtFilterToolbarNotification (the mode it had recorded,
// the mode read now).
#pragma once

#include "qar/engine.h"
#include "qar/settings.h"

class QARPrtUserFilterToolbarListener : public QARCommand {
 public:
  // Which edges a pick takes, from the two intersect-edge settings of the user selection filter.
  enum BrepMode : int { NoIntersectionEdges = 0, C1IntersectionEdges = 1, IntersectionEdges = 2 };

  explicit QARPrtUserFilterToolbarListener(QARCommand* owner);
  ~QARPrtUserFilterToolbarListener() override;

  // The mode the settings give now: IntersectionEdges while intersection edges are selected,
  // C1IntersectionEdges while only C1 intersection edges are, else (also without the preferences
  // controller, or when a setting cannot be read) NoIntersectionEdges.
  BrepMode GetIntersectionMode();
  // Writes the settings so that they give mode. With notify 0 the listener's own writes reach
  // nobody, the owner included. The recorded mode is left to the next change event.
  void SetIntersectionMode(const BrepMode& mode, const unsigned char& notify);

  // A change of either setting: the owner receives the recorded mode as old, the mode read now as
  // new (also when they are equal), and the mode read becomes the recorded one.
  void OnIntersectEdgeSettingsChange();

 private:
  // One of the two settings the mode is made of, with the listener's subscription to its changes.
  struct Setting {
    HRESULT (QARIMmiPartInfrastructurePreferencesAtt::*read)(int&);
    HRESULT (QARIMmiPartInfrastructurePreferencesAtt::*switchOn)(int, bool);
    HRESULT (QARIMmiPartInfrastructurePreferencesAtt::*switchOff)(bool);
    HRESULT (QARIMmiPartInfrastructurePreferencesAtt::*eventName)(const char*&);
    int subscription = 0;
    const char* event = nullptr;  // the controller's
  };
  void Subscribe(Setting& setting);
  void Unsubscribe(Setting& setting);
  bool IsOn(const Setting& setting);
  // The setting that makes mode (null for NoIntersectionEdges).
  Setting* SettingOf(BrepMode mode);

  QARCommand* owner_;  // not owned
  QARIMmiPartInfrastructurePreferencesAtt_var preferences_;
  Setting intersection_;
  Setting c1Intersection_;
  BrepMode recorded_ = NoIntersectionEdges;
};
