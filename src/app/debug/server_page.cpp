/*
 * Draws a page whose button sends an echo call and whose label follows that call from "Not sent"
 * to success or failure. The services come from the active scene's container, and drawing looks
 * them up again once that scene is gone.
 */
#include "app/debug/server_page.h"

#include "app/debug/test_pages.h"
#include "engine/debug_gui/debug_gui.h"
#include "server/calls/call_echo.h"
#include "server/calls/call_engine.h"
#include "server/calls/call_factory.h"

namespace Velkaro::App {

std::shared_ptr<CoreServerGameEditorMenu> CoreServerGameEditorMenu::Instance() {
    static const auto instance = std::make_shared<CoreServerGameEditorMenu>();
    return instance;
}

void CoreServerGameEditorMenu::Enable() {
    _echoText = "Not sent";
    _coreServerScrollViewPos = Vec2(0);
    // A container still held means that the pointers below were already looked up in a loaded
    // scene, so reopening the page resets just the text and the scroll position.
    if (_container)
        return;
    _container.Take();
    _webEngine = _container->TryResolve<Core::IWebCallEngine>();
    _callFactory = _container->TryResolve<Core::CallFactory>();
}

void CoreServerGameEditorMenu::Disable() {
    _container.Forget();
    _webEngine = nullptr;
    _callEcho = nullptr;
    _callFactory = nullptr;
}

void CoreServerGameEditorMenu::DrawEditor() {
    if (!_container)
        Enable();
    BeginPageScrollView(_coreServerScrollViewPos);
    DebugGui::BeginHorizontal();
    if (DebugGui::Button("Echo"))
        SendEcho();
    DebugGui::Label(_echoText);
    DebugGui::EndHorizontal();
    DebugGui::EndScrollView();
}

void CoreServerGameEditorMenu::SendEcho() {
    if (!_callFactory)
        return;
    // Set ahead of Call, so that a callback run at once is not overwritten. It also stays when the
    // factory creates no call.
    _echoText = "Sent, not replied";
    _callEcho = _callFactory->Create<Core::CallEcho>();
    if (!_callEcho)
        return;
    _callEcho->SetVoice("Echo test string");
    _callEcho->Call({this, [this](Core::CallBase&) { _echoText = "echo success"; }},
                    {this, [this](Core::CallBase&) { _echoText = "echo fail"; }});
}

} // namespace Velkaro::App
