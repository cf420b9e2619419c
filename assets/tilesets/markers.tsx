<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="markers" tilewidth="64" tileheight="64" tilecount="14" columns="0" objectalignment="center">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0" type="Enemies/Guard">
  <image width="64" height="64" source="../art/markers/guard.svg"/>
 </tile>
 <tile id="1" type="Enemies/SlowGuard">
  <image width="64" height="64" source="../art/markers/slow_guard.svg"/>
 </tile>
 <tile id="2" type="Enemies/ShieldGuard">
  <image width="64" height="64" source="../art/markers/shield_guard.svg"/>
 </tile>
 <tile id="3" type="Enemies/CoinGuard">
  <image width="64" height="64" source="../art/markers/coin_guard.svg"/>
 </tile>
 <tile id="4" type="Enemies/SecurityCamera">
  <image width="64" height="64" source="../art/markers/security_camera.svg"/>
 </tile>
 <tile id="5" type="Gameplay/Point">
  <image width="64" height="64" source="../art/markers/point.svg"/>
 </tile>
 <tile id="6" type="Gameplay/CheckPoint">
  <image width="64" height="64" source="../art/markers/check_point.svg"/>
 </tile>
 <tile id="7" type="Gameplay/Pickup">
  <image width="64" height="64" source="../art/markers/pickup.svg"/>
 </tile>
 <tile id="8" type="Enemies/DogOwner">
  <image width="64" height="64" source="../art/markers/owner.svg"/>
 </tile>
 <tile id="9" type="Enemies/Bomber">
  <image width="64" height="64" source="../art/markers/bomber.svg"/>
 </tile>
 <tile id="10" type="Enemies/Boss1">
  <image width="64" height="64" source="../art/markers/boss1.svg"/>
 </tile>
 <tile id="11" type="Enemies/Boss2">
  <image width="64" height="64" source="../art/markers/boss2.svg"/>
 </tile>
 <tile id="12" type="Enemies/Boss3">
  <image width="64" height="64" source="../art/markers/boss3.svg"/>
 </tile>
 <tile id="20" type="Gameplay/HostageSpot">
  <image width="64" height="64" source="../art/markers/hostage.svg"/>
 </tile>
</tileset>
