#include "shell/cadtools_blocks.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

#include "kit/alerts.h"
#include "kit/host_app.h"
#include "kit/plugin.h"

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace kyn {

namespace {

// The names the partner plug-in is loaded under, tried in this order.
constexpr const char* kPartnerNames[] = {"Hot Door CADtools", "\tHDICADtools"};

// The factor of the 1 : ratio scale; a ratio that gives no usable scale draws at 1.
double ratioScale() {
    const double ratio = gGlobals.scaleRatio;
    const double factor = 1.0 / ratio;
    return std::isfinite(ratio) && ratio > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

void storePreferences() {
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->storeFromGlobals();
    }
}

// The scale fields as they stand when nothing was received.
void defaultScaleFields(CadToolsSettings& s) {
    const CadToolsSettings d;
    s.scaleName = d.scaleName;
    s.cadScaleFactor = d.cadScaleFactor;
    s.scaleValue1 = d.scaleValue1;
    s.scaleUnit1 = d.scaleUnit1;
    s.scaleSeparator = d.scaleSeparator;
    s.scaleValue2 = d.scaleValue2;
    s.scaleUnit2 = d.scaleUnit2;
}

void defaultViewFields(CadToolsSettings& s) {
    const CadToolsSettings d;
    s.viewName = d.viewName;
    s.viewRotation = d.viewRotation;
    s.viewTilt = d.viewTilt;
    s.viewAxisAngle1 = d.viewAxisAngle1;
    s.viewAxisAngle2 = d.viewAxisAngle2;
    s.viewFlag = d.viewFlag;
    s.viewScaler1 = d.viewScaler1;
    s.viewScaler2 = d.viewScaler2;
    s.viewScaler3 = d.viewScaler3;
}

/// One message to the partner in a block of its own: allocated, marked with this plug-in's
/// reference (and the document's handle for the scale), set up, sent, released and freed.
/// The reply bytes when the send and the receiver's result both succeeded; nullopt when the
/// message could not be sent at all or its header could not be released.
struct Reply {
    bool delivered = false;
    std::vector<std::uint8_t> bytes;
};

std::optional<Reply> exchange(const hdi::core::ThirdPartyPlugin& partner, const char* selector,
                              std::size_t size, std::uint64_t documentHandle) {
    auto* block = static_cast<std::uint8_t*>(hdi::core::app->allocateBlock(size));
    if (block == nullptr) {
        return std::nullopt;
    }
    const hdi::core::Plugin* self = hdi::core::Plugin::instance();
    const std::uint64_t ref = self != nullptr ? self->hostRef() : 0;
    for (std::size_t i = 0; i < 8; ++i) {
        block[16 + i] = static_cast<std::uint8_t>(ref >> (8U * i));
        if (documentHandle != 0) {
            block[40 + i] = static_cast<std::uint8_t>(documentHandle >> (8U * i));
        }
    }
    std::optional<Reply> reply;
    if (partner.setupMessageData(block)) {
        std::int32_t result = 0;
        const int error = partner.sendMessage(std::string(cadToolsTarget), selector, block, result);
        Reply got;
        got.delivered = error == 0 && result == 0;
        got.bytes.assign(block, block + size);
        if (partner.emptyMessageData(block)) {
            reply = std::move(got);
        }
    }
    hdi::core::app->freeBlock(block);
    return reply;
}

} // namespace

bool readCADtoolsDocumentView() {
    // The partner's own copy of its view in the document is kept under keys of its own that
    // this plug-in does not know, so there is nothing to read.
    return false;
}

bool Plugin::syncFromCADtools(bool manual) {
    if (hdi::core::app->documentCount() == 0 || hdi::core::app->currentDocument() == nullptr) {
        return false;
    }
    CadToolsSettings& cad = gGlobals.cadToolsSettings;
    gGlobals.scaleFactor = ratioScale();
    cadToolsDialog.show();
    cadtoolsProgressLabel.setText("Finding CADtools plugin...");

    const std::map<std::string, hdi::core::ThirdPartyPlugin> loaded =
        hdi::core::app->thirdPartyPlugins();
    const hdi::core::ThirdPartyPlugin* partner = nullptr;
    for (const char* name : kPartnerNames) {
        if (auto found = loaded.find(name); found != loaded.end()) {
            partner = &found->second;
            break;
        }
    }
    const auto fail = [&] {
        cad.valid = false;
        cadToolsDialog.hide();
        return false;
    };
    if (partner == nullptr) {
        cad.valid = false;
        hdi::core::alerts::warning(
            "CADtools plugin cannot be found, preferences updated to not sync with CADtools.");
        cadToolsDialog.hide();
        gGlobals.useCADtoolsKyn = false;
        gGlobals.useCADtoolsScale = false;
        storePreferences();
        return false;
    }

    cadtoolsProgressLabel.setText("Connecting with CADtools...");
    const std::optional<Reply> version =
        exchange(*partner, cadToolsMsgGetVersion.data(), kVersionBlockSize, 0);
    if (!version) {
        return fail();
    }
    const CadToolsVersion said =
        version->delivered ? decodeVersionBlock(version->bytes) : CadToolsVersion{};
    if (!said.canExport) {
        hdi::core::alerts::message("This version of CADtools cannot export its settings");
        return fail();
    }
    if (said.number < kOldestExportingVersion) {
        return fail();
    }

    cadtoolsProgressLabel.setText("Getting CADtools settings...");
    const std::uint64_t document = hdi::core::app->currentDocument()->handle();
    const std::optional<Reply> scale =
        exchange(*partner, cadToolsMsgGetCurrentScale.data(), kScaleBlockSize, document);
    if (!scale) {
        return fail();
    }
    if (scale->delivered && decodeScaleBlock(scale->bytes, cad)) {
        cad.valid = true;
    } else {
        defaultScaleFields(cad);
        gGlobals.scaleFactor = ratioScale();
    }

    cadtoolsProgressLabel.setText("Applying CADtools settings...");
    const std::optional<Reply> view =
        exchange(*partner, cadToolsMsgGetCurrentView.data(), kViewBlockSize, 0);
    if (!view) {
        return fail();
    }
    if (view->delivered && decodeViewBlock(view->bytes, said.number, cad)) {
        cad.valid = true;
    } else {
        defaultViewFields(cad);
        gGlobals.scaleFactor = ratioScale();
        cad.valid = false;
        cadToolsDialog.hide();
        if (!readCADtoolsDocumentView()) {
            if (manual) {
                hdi::core::alerts::message(
                    "Could not read CADtools settings. You may want to change preferences "
                    "settings to not automatically look for CADtools data.");
            } else {
                gGlobals.useCADtoolsKyn = false;
                gGlobals.useCADtoolsScale = false;
                storePreferences();
            }
            cadToolsDialog.hide();
            return false;
        }
    }

    if (gGlobals.useCADtoolsKyn || manual) {
        setProjectionFromTiltTurn(cad.viewTilt, 90.0 - cad.viewRotation);
        gGlobals.useCADtoolsKyn = true;
    }
    if (gGlobals.useCADtoolsScale || manual) {
        gGlobals.scaleFactor = cad.cadScaleFactor;
    }
    writeDocumentData();
    cadToolsDialog.hide();
    return true;
}

} // namespace kyn
