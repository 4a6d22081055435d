// Model events: the change events of the feature model and the events the library dispatches on
// features (constraints shown or hidden). Each spec object and each parameter has a dispatcher;
// its subscribers are called synchronously, in the order they subscribed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qar/notification.h"
#include "qar/objectmodeler.h"

// An event about one object of the model; it holds a reference on that object.
class QARModelEntityNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARModelEntityNotification)
 public:
  explicit QARModelEntityNotification(QARBaseUnknown* object = nullptr);
  // The object the event is about (no reference added), or null.
  QARBaseUnknown* GetObject() const { return object_.get(); }

 private:
  QARBaseUnknown_var object_;
};

// The object changed: an attribute, a parameter, its name or its children.
class QARModify : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARModify)
 public:
  explicit QARModify(QARBaseUnknown* object = nullptr, const IID& iid = IID_QARBaseUnknown, int flag = 1);
};

// The object was updated after a change that its update alone shows (a semantic paste).
class QARModifyUpdate : public QARModify {
  QAR_DECLARE_CLASS(QARModifyUpdate)
 public:
  explicit QARModifyUpdate(QARBaseUnknown* object = nullptr, const IID& iid = IID_QARBaseUnknown);
};

// The object was put back as it was by an undo (raised once the roll-back has ended, on it and on
// each of its fathers).
class QARRestored : public QARModify {
  QAR_DECLARE_CLASS(QARRestored)
 public:
  explicit QARRestored(QARBaseUnknown* object = nullptr);
};

// The object was taken out of the tree.
class QARDelete : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARDelete)
 public:
  explicit QARDelete(QARBaseUnknown* object = nullptr, const IID& iid = IID_QARBaseUnknown, int flag = 1);
};

// The constraints of the object (its implementation) are to be shown, or hidden again.
class QARMuiAppendConstraint : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARMuiAppendConstraint)
 public:
  explicit QARMuiAppendConstraint(QARBaseUnknown* implementation = nullptr);
};
class QARMuiRemoveConstraint : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARMuiRemoveConstraint)
 public:
  explicit QARMuiRemoveConstraint(QARBaseUnknown* implementation = nullptr);
};

// The show attribute of the object the event is about changed: 0 shown, 1 hidden. The two flags
// are the sender's and are passed on unread.
class QARModifyShowAttribut : public QARModelEntityNotification {
  QAR_DECLARE_CLASS(QARModifyShowAttribut)
 public:
  explicit QARModifyShowAttribut(QARBaseUnknown* object = nullptr, int attribute = 0, int first = 1, int second = 0);
  int GetAttribute() const { return attribute_; }

 private:
  int attribute_;
};

// The event connexion of one object. Dispatch calls the callbacks present when it starts, in the
// order they were added, skipping those removed meanwhile; the caller keeps the event.
class QARNotificationDispatcher : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARNotificationDispatcher)
 public:
  using Callback = std::function<void(QARNotification* event)>;

  explicit QARNotificationDispatcher(const char* connexion);
  // The name under which subscribers connect to this dispatcher's events.
  const char* GetConnexion() const { return connexion_.c_str(); }
  // Answers the callback's identifier (never 0).
  unsigned AddCallback(Callback callback);
  void RemoveCallback(unsigned id);
  int GetCallbackCount() const { return static_cast<int>(callbacks_.size()) - removedMeanwhile_; }
  void Dispatch(QARNotification* event);

 private:
  struct Entry {
    unsigned id;
    Callback callback;
    bool removed = false;
  };
  // Takes out the entries removed while deliveries were under way.
  void TakeOutRemoved();

  std::string connexion_;
  // In the order of registration, identifiers growing. Each entry stays where it was made while
  // others are added, so that a delivery calls each callback where it stands; one removed during
  // a delivery is only marked, and taken out once no delivery is under way.
  std::vector<std::unique_ptr<Entry>> callbacks_;
  int deliveries_ = 0;
  int removedMeanwhile_ = 0;
  unsigned nextId_ = 1;
};

// The model events of a spec object.
class QARIModelEvents : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIModelEvents)
 public:
  // Dispatches the event to the object's subscribers (the caller keeps it). An append-constraint
  // event shows the constraints of the object it is about, a remove-constraint event hides them.
  virtual HRESULT Dispatch(QARNotification* event) = 0;
  // The object's dispatcher, which the object owns (no reference added).
  virtual QARNotificationDispatcher* GetDispatcher() = 0;
};
using QARIModelEvents_var = QARHandle<QARIModelEvents>;

// The part's delivery of its model events to the views: mode 1 (the default) delivers them as they
// come, 0 keeps them back while a command shows a temporary display of its own; the flush delivers
// what was kept back. A state of the session, not of the model. The part answers it.
class QARIMuiPartModelEventManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMuiPartModelEventManagement)
 public:
  virtual int GetModelEventMode() = 0;
  virtual HRESULT SetModelEventMode(int mode) = 0;
  virtual HRESULT FlushModelEvents() = 0;
};
using QARIMuiPartModelEventManagement_var = QARHandle<QARIMuiPartModelEventManagement>;

// Asks the views of an object to redraw it.
class QARIRedrawEvent : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIRedrawEvent)
 public:
  virtual HRESULT RaiseRedrawEvent() = 0;
};
using QARIRedrawEvent_var = QARHandle<QARIRedrawEvent>;

// What was dispatched through QARIModelEvents and QARIRedrawEvent in this session, in order:
// the name of the object dispatched on, the event's class name and the name of the object the
// event is about. The session reset empties it.
struct QARModelEventEntry {
  std::string object;
  std::string event;
  std::string about;
};
const std::vector<QARModelEventEntry>& QARGetDispatchedModelEvents();
