// QARPrtDynamicSectioningCmd: cuts the displayed part with the viewer's section compass and
// places its plane from the geometry under the cursor. A plane symbol shows where the section
// would go while the cursor is over a face, an edge, a line, a plane or an axis; a click moves the
// compass's plane there. The compass's menu offers its reverse item and one item per sectioning
// plug-in, or, for a command built by another to edit that command's section, an item that
// validates the position and ends. No panel, nothing journaled, the part left as it was.
#pragma once

#include "qar/brep.h"
#include "qar/callbackmanager.h"
#include "qar/features/sectioning.h"
#include "qar/manipulators.h"
#include "qar/mathematics.h"
#include "qar/mmui.h"
#include "qar/strings.h"

class QAR3DBagRep;
class QAR3DViewer;
class QARDlgContextualMenu;
class QARISO;
class QARModelForRep3D;
class QARPathElement;
class QARPathElementAgent;

class QARPrtDynamicSectioningCmd : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARPrtDynamicSectioningCmd)
 public:
  // The kinds of item of the compass's menu.
  enum ItemType : int { ReverseItem = 0, ValidationItem = 1, PluginItem = 2 };

  QARPrtDynamicSectioningCmd();
  // Built by another command to edit the section of source: modes 1 and 3 are that use.
  QARPrtDynamicSectioningCmd(QARCommandMode mode, QARAuiDynamicSectionor* source);
  ~QARPrtDynamicSectioningCmd() override;
  QARPrtDynamicSectioningCmd(const QARPrtDynamicSectioningCmd&) = delete;
  QARPrtDynamicSectioningCmd& operator=(const QARPrtDynamicSectioningCmd&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  HRESULT Initialize();
  void Clean();

  bool ActPrevalPosition(void* data);
  bool ActSelectPosition(void* data);
  // The section plane for the element the agent holds now, in absolute coordinates; path, when
  // asked for, receives a clone of the agent's path (one reference for the caller).
  HRESULT ComputePosition(QARMathPlane& plane, QARPathElement** path);
  static void ComputeMatrix(const QARMathPlane& plane, QAR4x4Matrix& matrix);
  // Local to absolute placement of the component the path's element is edited in (identity
  // without in-place site on it); GetGlobalToLocalMatrix is its inverse.
  static QARMathTransformation GetLocalToGlobalMatrix(QARPathElement* path);
  static QARMathTransformation GetGlobalToLocalMatrix(QARPathElement* path);
  // The modifier keys of the event that valued agent: the 0x4 flag and the 0x1 flag.
  static HRESULT GetKeysState(QARDialogAgent* agent, unsigned char& key4, unsigned char& key1);

  // The placement rules, for any command that places a plane the same way (vectors in the
  // caller's coordinates).
  static HRESULT ComputePosition(const QARBaseUnknown_var& element, QAR3DViewer* viewer, double tolerance,
                                 QARMathPlane& plane, unsigned char key4, unsigned char key1, const QARMathPoint* point,
                                 const QARGeoFactory_var& factory);
  static bool ComputePositionFromElementarySurface(QARElementarySurface* surface, QAR3DViewer* viewer, double tolerance,
                                                   QARMathPlane& plane, unsigned char& key1, const QARMathPoint* point);
  static bool ComputePositionFromLine(QARLine* line, QAR3DViewer* viewer, double tolerance, QARMathPlane& plane,
                                      unsigned char key1, const QARMathPoint* point);
  static bool ComputePositionFromEdge(const QARIREdge_var& edge, const QARIREdgeAccess_var& access, QAR3DViewer* viewer,
                                      double tolerance, QARMathPlane& plane, unsigned char key1,
                                      const QARMathPoint* point, const QARGeoFactory_var& factory);
  static bool ComputePositionFromFace(const QARIRSur_var& surface, QARMathPlane& plane, const QARMathPoint* point,
                                      const QARGeoFactory_var& factory);
  static void GetOrthogonalVector(QARMathVector& vector, double tolerance, QAR3DViewer* viewer);
  static HRESULT GetTangent(const QARMathPoint& point, const QAREdge_var& edge, QARMathVector& tangent,
                            const QARGeoFactory_var& factory);
  static HRESULT GetNormal(const QARMathPoint& point, const QARFace_var& face, QARMathVector& normal,
                           const QARGeoFactory_var& factory);
  static HRESULT ProjectPointOnCurve(const QARMathPoint& point, QARCurve* curve, QARMathPoint& projected,
                                     double& parameter, const QARGeoFactory_var& factory);
  static HRESULT ProjectPointOnSurface(const QARMathPoint& point, QARSurface* surface, QARMathPoint& projected,
                                       double& u, double& v, const QARGeoFactory_var& factory);

  // The compass and its menu.
  void ShowSection();
  void Manipulate(QARCommand* sender, QARNotification* notification, void* data);
  void BuildContextualMenu(QARDlgContextualMenu* menu);
  void AddItem(QARDlgContextualMenu* menu, ItemType kind, int index);
  void RemoveCBs();
  void ReverseSection(QARCommand* sender, QARNotification* notification, void* data);
  void ValidatePosition(QARCommand* sender, QARNotification* notification, void* data);
  void EndPosition(QARCommand* sender, QARNotification* notification, void* data);
  void StartAcquisition(QARAuiDynamicSectionor* source);
  HRESULT RemoveCompass(int keep);

  // The plug-ins.
  static const QARListValQARUnicodeString& GetPluginList();
  void OnClickPlugin(QARCommand* sender, QARNotification* notification, void* data);
  void StartPlugin(const QARUnicodeString& className);
  bool HasPlaneChangedSinceLastValuation(const QARMathPlane& plane) const;
  void ReferenceRunningPlugin(const QARIPrtDynamicSectioningPlugin_var& plugin);
  void OnPluginEnded(QARNotification* notification);
  void UnReferenceRunningPlugin();

 private:
  static void CheckPlaneOrientation(QARMathPlane& plane, QAR3DViewer* viewer);
  static void BuildPluginList();
  void RemoveCompassSubscriptions();

  QARAuiDynamicSectionor* _Sectionor = nullptr;
  QARAuiDynamicSectionor* _SourceSectionor = nullptr;
  QARAuiDynamicSectionor::Method _SectionorMethod = nullptr;
  std::vector<QARCallbackId> _MenuCallbacks;
  QARISO* _ISO = nullptr;
  QAR3DViewer* _Viewer = nullptr;
  QAR3DBagRep* _PlaneRep = nullptr;
  QARModelForRep3D* _PlaneModel = nullptr;
  QARPathElementAgent* _SectionAgent = nullptr;
  QARPathElement* _ValidatedPath = nullptr;
  QARMathPlane* _LastPlane = nullptr;
  QARDialogAgent* _EndAgent = nullptr;
  QARGeoFactory_var _GeoFactory;
  unsigned char _ValidationMode = 0;
  unsigned char _Subscribed = 0;
  QARIPrtDynamicSectioningPlugin_var _RunningPlugin;
  QARCallbackId _PluginEndCallback = 0;
  // 1 once a plug-in of this command answered its release query with 1: no other is asked.
  unsigned char _PluginReleased = 0;
  // The indexes the plug-in items of the menu shown hand to OnClickPlugin.
  std::vector<int> _PluginIndexes;
  // The subscriptions to the compass's events.
  std::vector<QARCallbackId> _CompassCallbacks;
};
