#include "Backend/Protocol/UserDocuments.h"

#include "Backend/Protocol/JsonReader.h"

namespace Backend::UserDocuments {

// JsonReader finds a record's reader in the record's namespace: here for a StoredRoom, in the unnamed one for the rest.

static void Read(JsonReader json, StoredRoom& record) {
    json.Get("RoomId", record.RoomId);
    json.Get("ItemIdToUnlock", record.ItemIdToUnlock);
    json.Get("Completed", record.Completed);
}

namespace {

struct PatternsOwnedDocument {
    std::vector<int> PatternsOwned;
};

void Read(JsonReader json, PatternsOwnedDocument& record) {
    json.Get("PatternsOwned", record.PatternsOwned);
}

struct RoomsDocument {
    std::vector<StoredRoom> Rooms;
};

void Read(JsonReader json, RoomsDocument& record) {
    json.Get("Rooms", record.Rooms);
}

} // namespace

std::vector<int> ReadPatternsOwned(const std::string& text) {
    return text.empty() ? std::vector<int>() : JsonReader::Parse<PatternsOwnedDocument>(text).PatternsOwned;
}

std::vector<StoredRoom> ReadRooms(const std::string& text) {
    return JsonReader::Parse<RoomsDocument>(text).Rooms;
}

} // namespace Backend::UserDocuments
