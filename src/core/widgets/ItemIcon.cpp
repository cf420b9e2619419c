/*
 * Sets an item's sprite and then the layout that goes with it.
 */
#include "core/widgets/ItemIcon.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Image.h"

namespace game {

void ItemIcon::Show(Image& image, TypeItem type, float droneScale) {
    image.sprite = Tables().iconItemData->GetIcon(type);
    Object& picture = image.GetObject();
    // Kept from the first call only, since by a later one the picture may have the drone's size.
    if (!authored) authored = {picture.Size(), picture.Scale()};
    if (type == TypeItem::Drone) {
        image.SetNativeSize();
        picture.SetScale(droneScale);
    } else {
        picture.Resize(authored->size);
        picture.SetScale(authored->scale);
    }
}

}  // namespace game
