// Uses the installed package as a host does: it calls none of the library's functions, yet the
// library's static registrations have filled the class dictionary when the program starts (linking
// the library's target is enough to have it loaded); a creation command is made by its dictionary
// name, and a message is read from the catalogs installed with the package, which the platform
// finds without being told where. Exits 0 only when all of that worked.
#include <iostream>
#include <string>

#include "library/VelmorUIFramework.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/objectmodeler.h"

namespace {

constexpr const char* kCommand = "QARPrtCreatePrtPadCom";
constexpr const char* kCatalog = "QARPrtErrorMsg";
constexpr const char* kKey = "PrtInp9";

bool FindsTheLibrarysRegistrations() {
  const size_t made = QARClassDictionary::Get().NamedCreations(kVelmorUIFramework).size();
  if (made > 0 && QARClassDictionary::Get().IsRegistered(kCommand)) {
    std::cout << kVelmorUIFramework << ": " << made << " named creations\n";
    return true;
  }
  std::cerr << "velmor-consumer: the dictionary holds no registration of " << kVelmorUIFramework << "\n";
  return false;
}

bool MakesCommandByName() {
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(kCommand));
  if (dynamic_cast<QARCommand*>(made.get()) != nullptr) return true;
  std::cerr << "velmor-consumer: the dictionary made no command " << kCommand << "\n";
  return false;
}

// A key the catalogs lack reads "[Catalog.Key]"; any other text is the shipped one.
bool ReadsShippedMessage() {
  const std::string text = QARMsgCatalog::BuildMessage(kCatalog, kKey).str();
  const std::string missing = std::string("[") + kCatalog + "." + kKey + "]";
  if (text != missing && !text.empty()) {
    std::cout << kCatalog << "." << kKey << " = \"" << text << "\"\n";
    return true;
  }
  std::cerr << "velmor-consumer: no shipped catalog " << kCatalog << " on " << QARResourcePath().str() << "\n";
  return false;
}

}  // namespace

int main() {
  const bool ok = FindsTheLibrarysRegistrations() && MakesCommandByName() && ReadsShippedMessage();
  QARResetSession();
  return ok ? 0 : 1;
}
