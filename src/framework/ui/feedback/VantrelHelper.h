#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "engine/device/Device.h"

namespace tarnhill::Vantrel {

/// Opens the framework's own web pages. It is a component so that a scene's buttons can be bound to it.
class VantrelHelper : public Component {
public:
    static inline PerLaunch<std::string> SiteAddress{"https://vantrel.example"};

    static void ShowHomepage() { Open("/"); }
    static void ShowOnlineTutorials() { Open("/tutorials"); }
    static void ShowDocumentation() { Open("/docs"); }
    static void ShowProgrammingReference() { Open("/reference"); }
    static void ShowSupportForum() { Open("/forum"); }
    static void ShowContact() { Open("/contact"); }
    static void ShowStorePage() { Open("/store"); }
    static void ShowStorePageExtras() { Open("/store/extras"); }
    static void ShowStorePageTransitions() { Open("/store/transitions"); }
    static void ShowStorePagePooling() { Open("/store/pooling"); }

private:
    static void Open(const char* path) { Device::OpenLink(*SiteAddress + path); }
};

}  // namespace tarnhill::Vantrel
