/*
 * Throws coins as child images and moves them under its own gravity until their flight ends. Play
 * merely sets the time left; OnFrame throws what the rate has earned and then ages the coins in
 * the air, all in real time.
 */
#include "game/gifts/CoinShower.h"

#include "engine/ui/Image.h"

namespace tarnhill {

namespace {

constexpr float kGravity = 1300;
constexpr float kFlightSeconds = 1.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void CoinShower::OnFrame() {
    const float step = Time::RealDelta();
    if (IsEmitting()) {
        timeLeft -= step;
        // At 30 a second, a frame of 0.05 s earns 1.5 coins: one is thrown and 0.5 is carried
        // over.
        for (owed += rate * step; owed >= 1; --owed) Throw();
    }
    for (Flight& flight : flights) {
        flight.age += step;
        flight.velocity.y -= kGravity * step;
        auto& image = flight.object->Require<Image>();
        image.GetRect().anchoredPosition += flight.velocity * step;
        // Opaque for the first second, then fading out by 1.3.
        image.color.a = Clamp((kFlightSeconds - flight.age) / kFadeSeconds, 0.f, 1.f);
        flight.object->SetLocalScale({0.25f + 0.75f * std::abs(std::cos(flight.spin * flight.age)), 1, 1});
        if (flight.age >= kFlightSeconds) flight.object->Destroy();
    }
    // Erased after the loop, which must not lose elements while walking the list.
    std::erase_if(flights, [](const Flight& flight) { return flight.age >= kFlightSeconds; });
}

void CoinShower::OnDisable() {
    Stop();
    for (const Flight& flight : std::exchange(flights, {})) {
        if (flight.object) flight.object->Destroy();
    }
}

void CoinShower::Throw() {
    SceneObject& object = Owner().AddChild("Coin");
    RectTransform::Of(object).Place({0.5f, 0.5f}, {}, Vec2{coinSize * random.Range(0.7f, 1.f)});
    object.Add<Image>().sprite = coin;
    const Vec2 share{random.Range(-1.f, 1.f), random.Range(0.6f, 1.f)};
    flights.push_back({object, speed * share, random.Range(4.f, 9.f)});
}

}  // namespace tarnhill
