/*
 * Maps audio ids to clips for music and for sounds. Bind fills two plain lists from the
 * component's fields, and Music and Sounds turn them into maps on demand, keeping each map in a
 * member so that later calls return the same one.
 */
#pragma once

#include "Engine/Component.h"
#include "Engine/Speakers.h"

#include <map>

namespace Varnholt::Audio {

template <class TId>
struct AudioData {
    TId Id{};
    Engine::AudioClip Clip;
};

template <class TId>
class IAudioCatalog {
public:
    using Clips = std::map<TId, Engine::AudioClip>;

    virtual ~IAudioCatalog() = default;

    virtual const Clips& Music() = 0;
    virtual const Clips& Sounds() = 0;
};

/// Which clip belongs to which id. The lists are read once, on first use; an id listed twice throws.
template <class TId>
class BaseAudioCatalog : public Engine::Component, public IAudioCatalog<TId> {
public:
    using Clips = IAudioCatalog<TId>::Clips;
    using List = std::vector<AudioData<TId>>;

    // Changes made to a list after its map is built have no effect on lookups.
    List MusicList;
    List SoundsList;

    const Clips& Music() override { return Index(MusicList, _music); }
    const Clips& Sounds() override { return Index(SoundsList, _sounds); }

private:
    void Bind(Engine::Fields& fields) override {
        MusicList = ReadList(fields, "musicList");
        SoundsList = ReadList(fields, "soundsList");
    }

    static List ReadList(const Engine::Fields& fields, const char* name) {
        std::vector<Engine::Value> entries;
        fields.Get(name, entries);
        List list;
        for (const Engine::Value& entry : entries) {
            list.push_back({entry["id"].As<TId>(), {entry["clip"].As<std::string>()}});
        }
        return list;
    }

    // An empty cache means not built yet, so an empty list is simply indexed again on each call.
    static const Clips& Index(const List& list, Clips& cache) {
        if (cache.empty()) {
            // Built aside and moved in at the end: if a duplicate throws, the cache stays empty
            // and the next call throws again instead of returning half a map.
            Clips clips;
            for (const auto& [id, clip] : list) {
                if (!clips.emplace(id, clip).second) {
                    throw std::invalid_argument("The audio catalog lists the id of " + clip.Path + " twice");
                }
            }
            cache = std::move(clips);
        }
        return cache;
    }

    Clips _music;
    Clips _sounds;
};

} // namespace Varnholt::Audio
