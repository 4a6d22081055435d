// Every notification class of the library in one include: the base, the classes that carry data, and
// the payload-free classes, declared here from QARPrtNotificationList.def so that each is one line there.
#pragma once

#include "notifications/QARPrtActivateSiteNotification.h"
#include "notifications/QARPrtChangeFilletVariationNotification.h"
#include "notifications/QARPrtDesactivateSiteNotification.h"
#include "notifications/QARPrtErrorNotification.h"
#include "notifications/QARPrtFilterToolbarNotification.h"
#include "notifications/QARPrtHoleAnalysisListSelectionNotif.h"
#include "notifications/QARPrtLimitingPointManipulatorNotification.h"
#include "notifications/QARPrtNotification.h"
#include "notifications/QARPrtPointManipulatorNotification.h"
#include "notifications/QARPrtSetbackPointManipulatorNotification.h"
#include "notifications/QARPrtThickSurfacePreviewBtnEnableDisableNotification.h"
#include "notifications/QARPrtThickSurfaceSubElemPanelOpenCloseNotification.h"
#include "notifications/QARPrtUpdateParmNotification.h"

#define QAR_PRT_NOTIFICATION_CTOR_Plain(Class) Class();
#define QAR_PRT_NOTIFICATION_CTOR_HostMode0(Class) Class();
#define QAR_PRT_NOTIFICATION_CTOR_HostModeArg(Class) explicit Class(int mode = 0);

#define QAR_PRT_NOTIFICATION_COPY_Copy(Class) \
  Class(const Class& other);                  \
  Class& operator=(const Class& other);
#define QAR_PRT_NOTIFICATION_COPY_NonConstCopy(Class) \
  Class(Class& other);                                \
  Class& operator=(Class& other);
#define QAR_PRT_NOTIFICATION_COPY_NoCopy(Class) \
  Class(const Class&) = delete;                 \
  Class& operator=(const Class&) = delete;

// clang-format off
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  class Class : public Base {                                    \
    QAR_DECLARE_CLASS(Class)                                     \
    QAR_PRT_NOTIFICATION_CTOR_##Construction(Class)              \
    QAR_PRT_NOTIFICATION_COPY_##Copying(Class)                   \
    ~Class() override;                                           \
  };
// clang-format on
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION

#undef QAR_PRT_NOTIFICATION_CTOR_Plain
#undef QAR_PRT_NOTIFICATION_CTOR_HostMode0
#undef QAR_PRT_NOTIFICATION_CTOR_HostModeArg
#undef QAR_PRT_NOTIFICATION_COPY_Copy
#undef QAR_PRT_NOTIFICATION_COPY_NonConstCopy
#undef QAR_PRT_NOTIFICATION_COPY_NoCopy
