// QARPrtCreatePatternCommand: the base of the pattern creation commands. It takes the items to
// pattern (the selection made before it started, or a pick of its "Item" agent), refuses what may
// not be patterned, makes the pattern at once through the part's factory, journals its creation,
// and runs the kind's definition command on it in "ModState" until OK or Cancel; a cancel there
// undoes the creation.
#pragma once

#include <cstdint>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/zvn.h"

class QARDialogAgent;
class QARError;
class QARFeatureImportAgent;
class QARICallTrac2;
class QARIPrtPatternCreationFactory;
class QARPathElement;
class QARPathElementAgent;
class QARPrtModifyPatternCommand;

class QARPrtCreatePatternCommand : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreatePatternCommand)
 public:
  ~QARPrtCreatePatternCommand() override;
  QARPrtCreatePatternCommand(const QARPrtCreatePatternCommand&) = delete;
  QARPrtCreatePatternCommand& operator=(const QARPrtCreatePatternCommand&) = delete;

  void BuildGraph() override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // The state action: the items extracted, the pattern made, journaled and handed to the
  // definition command, each kind's as its kind tells.
  virtual bool ActCreatePattern(void* data);

  // The items the agent's selection gives, each refused item shown with its error.
  QARListValQARISpecObject_var ExtractItemList(QARPathElementAgent* agent);
  QARISpecObject_var ExtractItem(QARPathElementAgent* agent);
  // The Panel agent, accepted at once, in the stacked context and in context 3.
  void InitializeBase();
  // S_OK for an instance of a user-defined feature, E_FAIL otherwise.
  static HRESULT IsanAuthorizedUDF(const QARISpecObject_var& object);

  bool _ActionMethodOkCondition(void* data);
  bool _OkItemCondition(void* data);
  bool _EndCondition(void* data);
  bool _ReadCSO(void* data);
  bool _IsASolidItem(QARDialogAgent* agent, void* data);

  int GetMode() const { return mode_; }
  QARPrtModifyPatternCommand* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetPattern() const { return pattern_; }

 protected:
  // Which items the factory is given: one item (A), none (B), several or a user-feature instance (C).
  enum class CreationCase { kOneItem, kNoItem, kSeveral };

  // What each kind gives the shared creation: its definition command's kind ("CircPattern"...),
  // the factory's creation for a case, the journal's method and arguments, its design-intent keys.
  struct Kind {
    const char* definitionKind;
    // The kind's name in a stored default ("CircPatt" makes "CircPatt_DesignIntent").
    const char* storedName;
    QARSpecAttrKey (*designIntentKey)();
    QARSpecAttrKey (*listKey)();
    // The creation entry's stem ("CircPattern" makes "AddNewCircPattern") and the context test
    // of its shape-design name.
    const char* entryStem;
    bool (*shapeDesignName)(int context);
    // The declared argument count of the creation entry, and of its shape-design name; the
    // created pattern is returned at that position.
    int declared;
    int declaredShapeDesign;
    // The trace line of the kind's creation action.
    const char* actionTrace;
  };

  // Each kind's command, which configures the Item agent and makes the definition command of its
  // kind. The context code: 0 part, 1 shape, 3 the host's own, 4 volume, 5 functional; the
  // definition command of such a command patterns for an assembly.
  QARPrtCreatePatternCommand(QARCommandMode mode, int context, const Kind& kind);
  // In the stacked shape-design context when info is given (shape context 1), else the part
  // context; the command does not own info.
  QARPrtCreatePatternCommand(QARCommandMode mode, QARZVNUIStateCmdInfo* info, const Kind& kind);

  // Configures the Item agent and makes the definition command of kind.
  void Initialize(const Kind& kind);
  // The kind's factory call; stacked tells the shape-design creation; scale is the part's.
  virtual QARISpecObject_var MakePattern(QARIPrtPatternCreationFactory& factory, CreationCase which,
                                         const QARISpecObject_var& item, const QARListValQARISpecObject_var& items,
                                         bool stacked, double scale) = 0;
  // The creation entry's arguments after the first (the item), as the factory was given them,
  // and the created pattern returned; none is a null reference, shapeDesign the entry's naming.
  virtual void FillCreationArguments(QARICallTrac2& entry, QARBaseUnknown* none, bool shapeDesign) = 0;
  // The arguments 2 to 9 of a grid's creation entry: the instance counts (first, second) and steps
  // of both directions, the item in the first row of each, and no reference for either (none).
  static void FillGridArguments(QARICallTrac2& entry, int first, int second, double firstStep, double secondStep,
                                QARBaseUnknown* none);
  // A kind's resource files: its own (own) at level 0, then the creation base's.
  const char* ResourceFilenameOf(const char* own, int level) const;

  // The body of ActCreatePattern.
  bool CreatePatternOfKind(const Kind& kind);

  const Kind& kind_;
  QARPrtModifyPatternCommand* definition_ = nullptr;
  QARISpecObject_var pattern_;
  QARFeatureImportAgent* itemAgent_ = nullptr;
  QARDialogAgent* panelAgent_ = nullptr;
  QARDialogAgent* cancelAgent_ = nullptr;
  QARZVNUIStateCmdInfo* info_ = nullptr;
  bool infoOwned_ = false;
  uint8_t actionSucceeded_ = 1;
  int mode_ = 2;
  uint8_t warningPending_ = 0;

 private:
  void MakeAgents();
  bool HasAgentsInFirstState() const { return mode_ != 0 && mode_ != 5; }
  // The paths the agent holds: its list of values, else its single value.
  static QARListValQARBaseUnknown_var SelectedPaths(QARPathElementAgent* agent);
  // What the part context's rules keep track of over the selected paths.
  struct PartSelection {
    int count = 0;
    QARISpecObject_var inWork, inWorkFather;
    bool shapeRefused = false;  // the shape rule's message was shown
    bool solidSeen = false;
    bool lastWasInstance = false;
    bool abandoned = false;  // a user-feature instance among several: nothing is kept
  };
  QARListValQARISpecObject_var ExtractInPart(const QARListValQARBaseUnknown_var& paths);
  // The item a path gives, null when a rule refuses it.
  QARISpecObject_var PartItemOf(QARPathElement* path, PartSelection& selection);
  bool KeptAmongSeveral(const QARISpecObject_var& item, bool instance, PartSelection& selection);
  bool StandsInWork(const QARISpecObject_var& item, const PartSelection& selection);
  // The rules on the list as a whole.
  QARListValQARISpecObject_var CloseInPart(QARListValQARISpecObject_var items, PartSelection& selection);
  QARListValQARISpecObject_var ExtractInStack(const QARListValQARBaseUnknown_var& paths);
  // Whether the stacked context's rules keep item; a volume may make the last geometrical set the
  // in-work object.
  bool StackItemKept(const QARISpecObject_var& item, int count, QARISpecObject_var& inWork);
  bool VolumeStandsInWork(const QARISpecObject_var& item, QARISpecObject_var& inWork);
  // The creation entry and one "put_ItemToCopy" per further item, when a journal records.
  void SetPatternJournalling(const Kind& kind, const QARListValQARISpecObject_var& items);
  void InitializeDesignIntent(const Kind& kind);
  void KeepStackedList(const Kind& kind, const QARListValQARISpecObject_var& items);
  // Shows error through the definition command.
  void Refuse(QARError* error);
  void EmptyHighlight();
};
