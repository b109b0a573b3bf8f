"""The canteen, the toilets, the shop and the infirmary: their controllers, their stations and
the cashier's behaviour."""
CONTROLLERS = {"canting": "DiningHall", "weishengjian": "Toilet", "shangdian": "Shop", "yiwushi": "Medical"}
STATIONS = {
    "cantingchuangkou": "DiningHall_Counter", "cantingcanzhuo": "DiningHall_Table",
    "nanxiaobianchi": "Toilet_Man", "nancesuo": "Toilet_Man", "nvcesuo": "Toilet_Woman",
    "xishoutai": "Toilet_Washing",
    "huojia": "Shop_Sell", "shouyintai": "Shop_Cashier",
    "houzhenyi": "Medical_Chair", "zhenzhuo": "Medical_Table", "bingchuang": "Medical_Bed",
}
# The till is the one post of these that its station sets to work.
CHARACTERS = {"shouyinyuan": "SaleMan"}
