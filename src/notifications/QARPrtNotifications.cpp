// Definitions of the payload-free notification classes, expanded from QARPrtNotificationList.def:
// each gets its meta-class on first use, its construction and the copying its line allows.
#include "notifications/QARPrtNotifications.h"

#include "library/VelmorUIFramework.h"

#define QAR_PRT_NOTIFICATION_CTOR_Plain(Class, Base) Class::Class() = default;
#define QAR_PRT_NOTIFICATION_CTOR_HostMode0(Class, Base) \
  Class::Class() : Base(0) {}
#define QAR_PRT_NOTIFICATION_CTOR_HostModeArg(Class, Base) \
  Class::Class(int mode) : Base(mode) {}

#define QAR_PRT_NOTIFICATION_COPY_Copy(Class, Base) \
  Class::Class(const Class&) = default;             \
  Class& Class::operator=(const Class&) = default;
#define QAR_PRT_NOTIFICATION_COPY_NonConstCopy(Class, Base) \
  Class::Class(Class& other) : Base(other) {}               \
  Class& Class::operator=(Class& other) {                   \
    Base::operator=(other);                                 \
    return *this;                                           \
  }
#define QAR_PRT_NOTIFICATION_COPY_NoCopy(Class, Base)

// clang-format off
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying)                                 \
  QAR_IMPLEMENT_CLASS(Class, Base, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework) \
  QAR_PRT_NOTIFICATION_CTOR_##Construction(Class, Base)                                         \
  QAR_PRT_NOTIFICATION_COPY_##Copying(Class, Base)                                              \
  Class::~Class() = default;
// clang-format on
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION
