/*
 * Fills the type registry with the behaviours of the stations, each under a string key that
 * repeats its class name letter for letter. Templates find a behaviour by that key, so renaming a
 * class here means either keeping the old key or changing the templates that use it. The last call
 * passes the same registry on to the events' own registration function. A new behaviour needs both
 * its header above and a line below.
 */
#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/CameraControl.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/cars/CarEmoji.h"
#include "stations/events/EventsMoreTypes.h"
#include "stations/cars/Moto_Moto.h"
#include "stations/cars/SubjectThree_Car.h"
#include "stations/cars/SubjectThree_Pole.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_OneRoad.h"
#include "stations/cars/SubjectTwo_ThreeRoad.h"
#include "stations/cars/SubjectTwo_TwoRoad.h"
#include "stations/garage/Carage_Chair.h"
#include "stations/garage/Carage_Paint.h"
#include "stations/garage/Carage_Upkeep.h"
#include "stations/garage/Garage_Engine.h"
#include "stations/garage/Garage_Metal.h"
#include "stations/garage/Garage_Wheel.h"
#include "stations/grounds/EftContral.h"
#include "stations/grounds/S3_Gongjugui.h"
#include "stations/grounds/ShicaoEvent.h"
#include "stations/grounds/Shicao_che.h"
#include "stations/grounds/WajuejiEvent.h"
#include "stations/grounds/Wajueji_Wajueji.h"
#include "stations/grounds/YalujiEvent.h"
#include "stations/grounds/Yaluji_Yaluji.h"
#include "stations/grounds/ZhangtucheEvent.h"
#include "stations/grounds/Zhangtuche_ZhangtuChe.h"
#include "stations/grounds/ZhangzaijiEvent.h"
#include "stations/grounds/Zhangzaiji_Zhuangzaiji.h"
#include "stations/services/DiningHall_Counter.h"
#include "stations/services/DiningHall_Table.h"
#include "stations/services/Medical_Bed.h"
#include "stations/services/Medical_Chair.h"
#include "stations/services/Medical_Table.h"
#include "stations/services/Shop_Cashier.h"
#include "stations/services/Shop_Sell.h"
#include "stations/services/Toilet_Man.h"
#include "stations/services/Toilet_Washing.h"
#include "stations/services/Toilet_Woman.h"
#include "stations/theory/Lilun_Chair.h"
#include "stations/theory/Lilun_Platform.h"
#include "stations/theory/SubjectFour_Computer.h"
#include "stations/theory/SubjectFour_Platform.h"
#include "stations/theory/SubjectOne_Computer.h"
#include "stations/theory/SubjectOne_Platform.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<CameraControl>("CameraControl");
    // Emoji derives straight from engine::Behaviour and not from Station, but it needs a key all
    // the same to be named in a template.
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    // The bench's SeatMap has no entry of its own: it is a plain member that start fills from the
    // equipment's data.
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<SubjectOne_Computer>("SubjectOne_Computer");
    registry.add<SubjectFour_Computer>("SubjectFour_Computer");
    registry.add<SubjectOne_Platform>("SubjectOne_Platform");
    registry.add<SubjectFour_Platform>("SubjectFour_Platform");
    registry.add<Lilun_Platform>("Lilun_Platform");
    registry.add<Lilun_Chair>("Lilun_Chair");
    registry.add<Yaluji_Yaluji>("Yaluji_Yaluji");
    registry.add<Wajueji_Wajueji>("Wajueji_Wajueji");
    // The capital C after the underscore is part of the key, while ZhangtucheEvent below is
    // spelled without it.
    registry.add<Zhangtuche_ZhangtuChe>("Zhangtuche_ZhangtuChe");
    // The two halves of this key differ by one letter, as they do in the class name; making them
    // alike would change the key.
    registry.add<Zhangzaiji_Zhuangzaiji>("Zhangzaiji_Zhuangzaiji");
    registry.add<Shicao_che>("Shicao_che");
    registry.add<S3_Gongjugui>("S3_Gongjugui");
    registry.add<EftContral>("EftContral");
    // The Event classes are types of their own beside the similarly named ones above, so each
    // needs a separate key.
    registry.add<YalujiEvent>("YalujiEvent");
    registry.add<WajuejiEvent>("WajuejiEvent");
    registry.add<ZhangtucheEvent>("ZhangtucheEvent");
    registry.add<ZhangzaijiEvent>("ZhangzaijiEvent");
    registry.add<ShicaoEvent>("ShicaoEvent");
    registry.add<SubjectThree_Car>("SubjectThree_Car");
    registry.add<SubjectThree_Pole>("SubjectThree_Pole");
    registry.add<Moto_Moto>("Moto_Moto");
    registry.add<SubjectTwo_Car>("SubjectTwo_Car");
    registry.add<SubjectTwo_OneRoad>("SubjectTwo_OneRoad");
    registry.add<SubjectTwo_TwoRoad>("SubjectTwo_TwoRoad");
    registry.add<SubjectTwo_ThreeRoad>("SubjectTwo_ThreeRoad");
    // A different type from Emoji above, with its own header and key.
    registry.add<CarEmoji>("CarEmoji");
    // Both prefixes, Carage_ and Garage_, are in use. Each key follows its own class, so a search
    // for one spelling finds only half of the group.
    registry.add<Carage_Chair>("Carage_Chair");
    registry.add<Carage_Paint>("Carage_Paint");
    registry.add<Carage_Upkeep>("Carage_Upkeep");
    registry.add<Garage_Engine>("Garage_Engine");
    registry.add<Garage_Metal>("Garage_Metal");
    registry.add<Garage_Wheel>("Garage_Wheel");
    registry.add<DiningHall_Counter>("DiningHall_Counter");
    registry.add<DiningHall_Table>("DiningHall_Table");
    registry.add<Shop_Sell>("Shop_Sell");
    registry.add<Shop_Cashier>("Shop_Cashier");
    registry.add<Toilet_Man>("Toilet_Man");
    registry.add<Toilet_Woman>("Toilet_Woman");
    registry.add<Toilet_Washing>("Toilet_Washing");
    registry.add<Medical_Chair>("Medical_Chair");
    registry.add<Medical_Table>("Medical_Table");
    registry.add<Medical_Bed>("Medical_Bed");
    // Keeps the events' list in its own place; callers of this function get those types as well
    // without a second call.
    registerEventsMoreTypes(registry);
}
