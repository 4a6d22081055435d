// Settings the user interface reads: the part-infrastructure setting and preference controllers
// (components made by name), the surfacic in-work-object setting, the integer switches of the base
// feature library, and the registry of web-help identifiers. Tests set them; all of it returns to
// its default when the session is reset.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// ---------------------------------------------------------------------------------------------
// Part-infrastructure settings: component "QARMmuPartInfrastructureSettingCtrl"
// ---------------------------------------------------------------------------------------------
class QARIMmiPartInfrastructureSettingAtt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiPartInfrastructureSettingAtt)
 public:
  // Whether the part is updated again after a shape feature was created or edited (1, the default)
  // or left for the user to update (0).
  virtual HRESULT GetRerouteUpdateMode(int& mode) = 0;
  virtual HRESULT SetRerouteUpdateMode(int mode) = 0;
  // The update-all argument a panel's update passes (0, the default: only what needs it).
  virtual HRESULT GetUpdateAllMode(int& mode) = 0;
  virtual HRESULT SetUpdateAllMode(int mode) = 0;
  // The part's update mode: 1 automatic (the default), 0 manual.
  virtual HRESULT GetUpdateMode(int& mode) = 0;
  virtual HRESULT SetUpdateMode(int mode) = 0;
  // Whether creating a shape feature in a body creates a hybrid set for it (1, the default).
  virtual HRESULT GetHybridSetCreation(int& mode) = 0;
  virtual HRESULT SetHybridSetCreation(int mode) = 0;
};
using QARIMmiPartInfrastructureSettingAtt_var = QARHandle<QARIMmiPartInfrastructureSettingAtt>;

// ---------------------------------------------------------------------------------------------
// Part-infrastructure preferences: component "QARMmuPartInfrastructurePreferencesCtrl"
// ---------------------------------------------------------------------------------------------
class QARIMmiPartInfrastructurePreferencesAtt : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiPartInfrastructurePreferencesAtt)
 public:
  // Datum creation (0 by default: features keep their history).
  virtual HRESULT GetDatumCreation(int& mode) = 0;
  virtual HRESULT SetDatumCreation(int mode) = 0;
  // Placement of new features (0 by default: after the current feature).
  virtual HRESULT GetPlacement(int& mode) = 0;
  virtual HRESULT SetPlacement(int mode) = 0;
  // Display of the edges that intersect (0 off, the default; 1 or 2 on).
  virtual HRESULT GetIntersectEdgesMode(int& mode) = 0;
  virtual HRESULT SetIntersectEdgesMode(int mode) = 0;
  // The companions of the datum-creation and placement preferences: a creation that applied the
  // preference tells the controller so (true), and the preferences page shows it as in use for
  // the session. Neither ever changes the preference's value.
  virtual HRESULT SetDatumCreationInUse(bool inUse) = 0;
  virtual int IsDatumCreationInUse() = 0;
  virtual HRESULT SetPlacementInUse(bool inUse) = 0;
  virtual int IsPlacementInUse() = 0;

  // The two intersect-edge settings of the user selection filter, both off by default: the
  // selection of intersection edges and that of C1 intersection edges (edges where two features
  // meet tangentially). A read gives 1 on, 0 off. Switching on takes the selection level (2: the
  // edges between the part's features) and whether the selection filter applies it at once;
  // switching off only the latter. Each change of a setting, by any controller of the session,
  // runs the callbacks subscribed to its change event, whose name the controller gives.
  virtual HRESULT GetIntersectEdgeSelection(int& on) = 0;
  virtual HRESULT SwitchOnIntersectEdgeSelection(int level, bool apply) = 0;
  virtual HRESULT SwitchOffIntersectEdgeSelection(bool apply) = 0;
  virtual HRESULT GetIntersectEdgeSelectionEventName(const char*& name) = 0;
  virtual HRESULT GetC1IntersectEdgeSelection(int& on) = 0;
  virtual HRESULT SwitchOnC1IntersectEdgeSelection(int level, bool apply) = 0;
  virtual HRESULT SwitchOffC1IntersectEdgeSelection(bool apply) = 0;
  virtual HRESULT GetC1IntersectEdgeSelectionEventName(const char*& name) = 0;
  // Subscribes callback, on this controller, to the change event named; answers the subscription's
  // id (never 0), or 0 for a name that is no change event of the controller.
  virtual int AddCallback(const char* eventName, std::function<void()> callback) = 0;
  // Removes every callback subscribed on this controller to the event named.
  virtual HRESULT RemoveCallbacksOn(const char* eventName) = 0;
  // The number of callbacks subscribed on any controller of the session to the event named.
  static int CountCallbacks(const char* eventName);
};
using QARIMmiPartInfrastructurePreferencesAtt_var = QARHandle<QARIMmiPartInfrastructurePreferencesAtt>;

// ---------------------------------------------------------------------------------------------
// The surfacic in-work-object setting
// ---------------------------------------------------------------------------------------------
// The setting (1: a creation in a set moves the work to the main body), or E_FAIL with option
// untouched while it is not set (the default).
HRESULT RetrieveSurfaceIWOOption(int& option);
void QARSetSurfaceIWOOption(int option);

// ---------------------------------------------------------------------------------------------
// Integer switches of the base feature library: read at each use, 0 (off) by default, set by a
// test; not 0 means on.
// ---------------------------------------------------------------------------------------------
// clang-format off
#define QAR_FEATURE_LIBRARY_SWITCHES(X) \
  X(auto_agreg_onfly) \
  X(draft_old_ui) \
  X(f_against_features) \
  X(f_border_edge) \
  X(f_internal_edges) \
  X(f_multi_parting) \
  X(f_nls_draft) \
  X(f_sharp_cso) \
  X(force_old_cst_fillet_cmd) \
  X(force_old_filter_C1) \
  X(force_old_frame_radius) \
  X(force_old_var_edges) \
  X(FQYR216_EmptyCFS) \
  X(new_behavior_vertices) \
  X(new_manip_3d) \
  X(NO_FQYR216_EmptyCFS) \
  X(preview_button) \
  X(prt_Allowed_NoTrim_Volume) \
  X(prt_auto_bool_with_panel) \
  X(prt_AutoPartitioning) \
  X(prt_blend_corner) \
  X(prt_blend_corner_ui) \
  X(prt_boolean_warning_no) \
  X(prt_booleansimplif) \
  X(prt_cfo_autodraft_noplane) \
  X(prt_chamfer_corner_cap) \
  X(prt_chamfer_new_ui) \
  X(prt_Constant_By_Pieces) \
  X(prt_create_by_vertex) \
  X(prt_defeaturing_draft_angle_filter) \
  X(prt_defeaturing_fillet_angleandlength) \
  X(prt_defeaturing_new_api) \
  X(prt_Display_Partitioned_volume) \
  X(prt_draft_invert_pulldir) \
  X(prt_Edit_Parameters) \
  X(prt_edit_variable_fillet) \
  X(prt_face_fillet_near_point) \
  X(prt_force_Sharp_removal) \
  X(prt_G1_Fillet) \
  X(prt_iwo_warning_no) \
  X(prt_limitface_selection) \
  X(prt_limitingface_arrow) \
  X(prt_mirror_as_result) \
  X(prt_new_velmor) \
  X(prt_NewSheetRelimitation) \
  X(prt_pattern_1n) \
  X(prt_pattern_3d) \
  X(prt_pattern_iden_inst) \
  X(prt_pattern_multi_activate) \
  X(prt_pattern_stagger) \
  X(prt_pattern_stagger_half) \
  X(prt_pattern_symmetrical_distribution) \
  X(prt_patternlist_asresult) \
  X(prt_RelativeSetback) \
  X(prt_Remove_Flags) \
  X(prt_removeedge) \
  X(prt_removeedge_keepedges) \
  X(prt_removeface_enhancement) \
  X(prt_removeface_new_ui) \
  X(prt_removeface_propagation) \
  X(prt_revol_upto) \
  X(prt_rules_based) \
  X(prt_shell_limited_opening) \
  X(prt_solid_bool_rdx) \
  X(prt_split_disconnect) \
  X(prt_stagger_circpattern) \
  X(prt_submenu_fill) \
  X(prt_thanalysis_new_ui) \
  X(prt_thick_tangency_prop) \
  X(prt_thread_analysis_geom) \
  X(prt_thread_symbolic_view) \
  X(prt_thread_warning) \
  X(prt_trtp_algo) \
  X(prt_ui_modification) \
  X(prt_UIForceCreation) \
  X(prt_uniontrim) \
  X(prt_uniontrim_tempvisu) \
  X(prt_userpatt_axisrepeat) \
  X(prt_vid_defeaturing) \
  X(prt_volume_bool_rdx) \
  X(prt_WQB) \
  X(prt_ZIV) \
  X(PrtUnequalAngSpacing) \
  X(SingleEdgeActivation) \
  X(sketch_agreg_sol3) \
  X(TarvelTracks) \
  X(thread_debug) \
  X(TQZ_SPLIT_R10)
// clang-format on

#define QAR_DECLARE_FEATURE_LIBRARY_SWITCH(name) extern int name;
QAR_FEATURE_LIBRARY_SWITCHES(QAR_DECLARE_FEATURE_LIBRARY_SWITCH)
#undef QAR_DECLARE_FEATURE_LIBRARY_SWITCH

// ---------------------------------------------------------------------------------------------
// Web help: identifiers registered by the commands that offer help
// ---------------------------------------------------------------------------------------------
class QARHelpIdToURL {
 public:
  static void RegisterHelpId(const QARString& id);
  static void UnregisterHelpId(const QARString& id);
  // The identifiers registered now, in the order registered (an identifier registered twice is
  // there twice until it is unregistered twice).
  static std::vector<std::string> GetRegisteredHelpIds();

  // Every call in this session, in order.
  struct Record {
    bool registered;  // false: unregistered
    std::string id;
  };
  static const std::vector<Record>& GetRecords();
};
