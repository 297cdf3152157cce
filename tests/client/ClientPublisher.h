#pragma once

// The development server's publisher side for a booted client: the SDK
// layer points at it, and the plug-in's class-wide state starts afresh and
// is forgotten again afterwards.

#include "scenes/QXOrvoGamePlugin.h"
#include "varnel/VarnelTestService.h"

#include <string>

namespace testing_support {

class ClientPublisher {
public:
    // The start-up's extras name `binderUrl` and `contentUrl`.
    explicit ClientPublisher(const std::string& binderUrl = {}, const std::string& contentUrl = {}) {
        service.With([&](devserver::DevPublisherLogic& logic) {
            logic.SetAddresses(binderUrl, contentUrl, "https://pay.example.com/notify");
            return 0;
        });
    }
    ~ClientPublisher() {
        game::QXOrvoGamePlugin::ResetStatics();
        varnel_testing::ResetLayer();
    }

private:
    struct Fresh {
        Fresh() {
            varnel_testing::ResetLayer();
            game::QXOrvoGamePlugin::ResetStatics();
        }
    } fresh_;

public:
    varnel_testing::PublisherService service;
};

} // namespace testing_support
