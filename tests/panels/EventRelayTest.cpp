/*
 * Checks how a button's touches travel to a panel and to code that waits for them. A listener
 * passes a click on only when it has found a panel whose ordered queue is free; the plain handler
 * is called directly, while a task handler's routine goes into that queue and so holds off further
 * clicks. The collector tests gather events from several buttons and let a coroutine wait for the
 * first fitting one, on an executor of its own that is updated in step with the world's frames.
 */
#include "PanelTestWorld.h"

#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "engine/ui/UIEventListener.h"
#include "panels/QxEventListener.h"
#include "panels/UIEventCollector.h"

#include <gtest/gtest.h>

namespace {

using panel_testing::PanelTestWorld;
using panel_testing::RecordingPanel;

class EventRelayTest : public PanelTestWorld {
protected:
    EventRelayTest() {
        panel = MakePanel("A", {10});
        panel->SetActive(true);
        button = MakeButton("ok", &panel->GetGameObject());
        Run(1);
    }
    // Does nothing but stay unfinished for the given number of yields, which keeps a queue busy
    // while a test taps.
    static game::Task coHold(int frames) {
        for (int i = 0; i < frames; ++i) co_yield nullptr;
    }

    RecordingPanel* panel = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(EventRelayTest, AClickReachesThePlainHandler) {
    int clicks = 0;
    panel->UIEvent(*button)->onClick = [&clicks](engine::GameObject&) { ++clicks; };
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRelayTest, AClickWhileThePanelRunsAnOrderedTaskIsDropped) {
    int clicks = 0;
    panel->UIEvent(*button)->onClick = [&clicks](engine::GameObject&) { ++clicks; };
    // The / operator puts the routine into the panel's ordered queue, which is then busy when the
    // tap comes.
    panel->GetWorker() / game::RoutinePtr(coHold(3));
    Tap();
    EXPECT_EQ(clicks, 0);
    // Five frames outlast the three yields. The count ends at 1, not 2, so the earlier click was
    // dropped and not kept for later.
    Run(5);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRelayTest, ThePlainHandlerWinsOverTheTaskHandler) {
    int plain = 0, tasks = 0;
    game::QxEventListener* listener = panel->UIEvent(*button);
    listener->onClick = [&plain](engine::GameObject&) { ++plain; };
    listener->runClick = [&tasks](engine::GameObject&) -> game::RoutinePtr {
        ++tasks;
        return coHold(1);
    };
    Tap();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(tasks, 0);
}

TEST_F(EventRelayTest, ATaskHandlerRunsInThePanelsOrderedQueueAndHoldsOffOtherTouches) {
    int tasks = 0;
    game::QxEventListener* listener = panel->UIEvent(*button);
    listener->runClick = [&tasks](engine::GameObject&) -> game::RoutinePtr {
        ++tasks;
        return coHold(4);
    };
    Tap();
    // The queue is busy for the task's four yields, so the second tap starts nothing. Six frames
    // later it is free, and a tap starts the second task.
    EXPECT_FALSE(panel->GetWorker().isDone());
    Tap();
    EXPECT_EQ(tasks, 1);
    Run(6);
    Tap();
    EXPECT_EQ(tasks, 2);
}

TEST_F(EventRelayTest, AListenerWithoutAPanelDropsEverything) {
    // Placed under the root instead of the panel, so the listener has no panel to find.
    engine::GameObject* loose = MakeButton("loose", root, 300.0f);
    int clicks = 0;
    game::QxEventListener* listener = game::QxEventListener::Get(*loose);
    listener->onClick = [&clicks](engine::GameObject&) { ++clicks; };
    Run(1);
    EXPECT_FALSE(listener->HasWorker());
    Tap(300.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventRelayTest, AListenerFindsItsPanelWhenItStarts) {
    // The panel is two levels up, above the outer button, so the search must go past the direct
    // parent.
    engine::GameObject* inner = MakeButton("inner", button, 0.0f);
    game::QxEventListener* listener = game::QxEventListener::Get(*inner);
    EXPECT_FALSE(listener->HasWorker());
    Run(1);
    EXPECT_TRUE(listener->HasWorker());
}

class CollectorTest : public EventRelayTest {
protected:
    CollectorTest() {
        // The position in this vector is what a wait returns: 0 for x = -200, 1 for 0 and 2 for
        // 200.
        buttons = {MakeButton("b0", &panel->GetGameObject(), -200.0f), MakeButton("b1", &panel->GetGameObject(), 0.0f),
                   MakeButton("b2", &panel->GetGameObject(), 200.0f)};
        // The base fixture's button is turned off so that it cannot take touches meant for these
        // three.
        button->SetActive(false);
        Run(1);
    }
    // Runs the wait on a caller executor until it ends (at most `frames`).
    int Wait(game::UIEventCollector& collector, int waitFor, const std::function<void(int)>& inFrame, int frames = 10) {
        game::RoutinePtr wait = collector.WaitOnce(waitFor);
        game::QxCoroutineExecuter caller;
        caller / wait;
        // Each pass sends its touches first, then updates the waiting routine, then runs a world
        // frame. The frame limit lets a wait that never ends fail at isDone instead of hanging.
        for (int frame = 0; frame < frames && !caller.isDone(); ++frame) {
            inFrame(frame);
            caller.Update();
            Run(1);
        }
        EXPECT_TRUE(caller.isDone());
        // -2 is the fallback when the routine left no int, and it cannot be mistaken for a
        // button's index.
        return game::QxCoroutine::GetResult<int>(wait, -2);
    }
    std::vector<engine::GameObject*> buttons;
};

TEST_F(CollectorTest, WaitingForTheFirstOfThreeButtonsReturnsTheOnePressed) {
    game::UIEventCollector collector(buttons);
    const int chosen = Wait(collector, game::UIEventCollector::OnClick, [this](int frame) {
        if (frame == 2) Tap(200.0f);
    });
    EXPECT_EQ(chosen, 2);
}

TEST_F(CollectorTest, ALongPressIsDiscardedWhileWaitingForAClick) {
    game::UIEventCollector collector({buttons[0], buttons[1]});
    const int chosen = Wait(collector, game::UIEventCollector::OnClick, [this](int frame) {
        // The long press hits button 1 but does not fit OnClick, so the wait goes on and ends with
        // the tap on button 0 two passes later.
        if (frame == 2) LongPress(0.0f);
        if (frame == 4) Tap(-200.0f);
    });
    EXPECT_EQ(chosen, 0);
}

TEST_F(CollectorTest, EventsBeforeTheWaitAreIgnored) {
    game::UIEventCollector collector(buttons);
    // This tap on button 1 is already recorded when the wait begins. The result 0 shows that the
    // wait let go of it and took the tap of pass 3.
    Tap(0.0f);
    EXPECT_TRUE(collector.IsTriggered());
    const int chosen = Wait(collector, game::UIEventCollector::Any, [this](int frame) {
        if (frame == 3) Tap(-200.0f);
    });
    EXPECT_EQ(chosen, 0);
}

TEST_F(CollectorTest, AfterDetachingClicksNoLongerReachTheCollectorAndTheButtonsKeepTheirOwnHandlers) {
    int own = 0;
    engine::UIEventListener::Get(*buttons[1])->onClick.Add([&own](engine::GameObject&) { ++own; });
    game::UIEventCollector collector(buttons);
    Tap(0.0f);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(collector.DetachAll(), 1);
    // Clears the first tap, without which IsTriggered would still be true from it.
    collector.Reset();
    Tap(0.0f);
    EXPECT_FALSE(collector.IsTriggered());
    EXPECT_EQ(own, 2);
}

TEST_F(CollectorTest, ACollectorDroppedWithoutDetachingLeavesHarmlessHandlers) {
    {
        game::UIEventCollector collector(buttons);
    }
    // The first collector is gone by now, without a DetachAll, and a tap on the button they shared
    // must still reach this one.
    game::UIEventCollector next({buttons[1]});
    Tap(0.0f);
    EXPECT_TRUE(next.IsTriggered());
    EXPECT_EQ(next.triggeredObject(), buttons[1]);
}

} // namespace
